// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_information.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace battenley::platform {
namespace {

// Folders of fake tools: each started tool leaves a mark file behind, so a
// test can see which one ran.
class ToolSearch : public ::testing::Test {
protected:
    // Creates the folder under the temporary root, parents included, and returns its path; mkpath
    // also succeeds when the folder already exists.
    QString folder(const QString& name)
    {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Marks sit in the root, not beside the tool, so a mark's path depends only on the tool's name
    // and a tool written into any folder leaves the same file.
    QString markOf(const QString& tool) const
    {
        return root.filePath(tool + QStringLiteral(".ran"));
    }

    // The tool is a shell script whose only effect is creating markOf(name); that path is embedded
    // between single quotes in the script.
    QString addTool(const QString& in, const QString& name, bool executable = true)
    {
        return addFile(in, name, "#!/bin/sh\necho ran > '" + markOf(name).toUtf8() + "'\n",
                       executable);
    }

    // Permissions are owner-only; with executable false, ExeOwner is left out, giving a file that
    // is found in its folder but cannot be started. A failed open is reported but does not stop
    // the test.
    QString addFile(const QString& in, const QString& name, const QByteArray& content,
                    bool executable)
    {
        const QString path = QDir(in).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

    // A detached tool runs on its own time: give it a few seconds to leave its mark.
    bool ran(const QString& tool) const
    {
        // Polls every 20 ms for up to 10000 ms; the result is false only when the deadline passes
        // with no mark.
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(markOf(tool))) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    // Joins with ':' or ';' as the platform's PATH does.
    static QString pathOf(const QStringList& folders)
    {
        return folders.join(QDir::listSeparator());
    }

    // Removed with everything in it when the fixture is destroyed, so each test starts from an
    // empty root.
    QTemporaryDir root;
};

TEST_F(ToolSearch, StartsTheFirstToolThatIsThere)
{
    const QString first = folder("first");
    const QString second = folder("second");
    // The wanted order decides, not the folder order: a-tool cannot run and missing-tool has no
    // file, so b-tool in the second folder is started although c-tool sits in the first.
    addTool(first, "a-tool", false);  // present but not executable
    const QString expected = addTool(second, "b-tool");
    addTool(first, "c-tool");

    const auto started = startFirstToolOnPath({"missing-tool", "a-tool", "b-tool", "c-tool"},
                                              pathOf({first, second}));
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(*started, expected);
    EXPECT_TRUE(ran("b-tool"));
}

TEST_F(ToolSearch, AToolThatCannotStartGivesWayToTheNext)
{
    const QString tools = folder("tools");
    // Executable but with no interpreter line or program in it, so starting it fails and the
    // search must go on to the next wanted name.
    addFile(tools, "broken-tool", "no program here\n", true);
    const QString expected = addTool(tools, "good-tool");

    EXPECT_EQ(startFirstToolOnPath({"broken-tool", "good-tool"}, tools), expected);
    EXPECT_TRUE(ran("good-tool"));
    // With only the unstartable tool wanted, nothing starts and the result is nullopt.
    EXPECT_EQ(startFirstToolOnPath({"broken-tool"}, tools), std::nullopt);
}

TEST_F(ToolSearch, FindsNothingWithoutTheToolsOrAPath)
{
    const QString tools = folder("tools");
    const QString empty = folder("empty");
    addTool(tools, "a-tool");
    const struct {
        const char* what;
        QStringList wanted;
        QString searchPath;
    } cases[] = {
        {"empty PATH", {"a-tool"}, QString()},
        {"PATH of empty elements", {"a-tool"}, QString(QDir::listSeparator())},
        {"folder without the tool", {"a-tool"}, empty},
        {"no tool wanted", {}, tools},
    };
    // A PATH made only of a separator splits into empty elements; none of them may lead to a-tool,
    // and an empty wanted list starts nothing even with the tool's folder on PATH.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(startFirstToolOnPath(c.wanted, c.searchPath), std::nullopt);
    }
    // Checked once after all cases: no case may have started a-tool.
    EXPECT_FALSE(QFile::exists(markOf("a-tool")));
}

#ifndef _WIN32
// Without a registry the game looks on the process's PATH for a known tool.
TEST_F(ToolSearch, SystemInformationToolComesFromThePath)
{
    // PATH is changed for the whole process, so it is put back before the slow wait on the mark.
    const QByteArray savedPath = qgetenv("PATH");
    const QString tools = folder("tools");
    addTool(tools, "kinfocenter");

    qputenv("PATH", folder("empty").toLocal8Bit());
    EXPECT_FALSE(startSystemInformationTool());
    qputenv("PATH", tools.toLocal8Bit());
    EXPECT_TRUE(startSystemInformationTool());
    qputenv("PATH", savedPath);
    EXPECT_TRUE(ran("kinfocenter"));

    // Filled beforehand so the check below shows that a failed lookup clears the value.
    std::string value = "left over";
    EXPECT_FALSE(
        getKeyValue(kLocalMachineKey, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
    EXPECT_EQ(value, "");
}
#endif

}  // namespace
}  // namespace battenley::platform
