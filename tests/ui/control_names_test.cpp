// SPDX-License-Identifier: GPL-3.0-or-later
// docs/controls.md names each control of each screen by its role beside the
// identifier it was drawn under. The designs are the truth: the file must
// list every window and every control, in design order, and nothing else.
// On any difference the test prints the tables as they should read.
//
// Also: the handles themselves, which find their control or say why not.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <set>
#include <stdexcept>
#include <string>

#include "support/screen_test.h"
#include "ui/layout/builder.h"
#include "ui/shell/screen_list.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// Path of the document, fixed at build time by the BATTENLEY_CONTROLS_DOC macro.
const QString kDocument = QStringLiteral(BATTENLEY_CONTROLS_DOC);

// One "## " section, either as the document holds it or as the designs call for it. The defaulted
// equality compares the heading, every row's text and the rows' order.
struct Section {
    QString heading;   // the screen class, then the window's identifier in brackets
    QStringList rows;  // "role | identifier", in order

    bool operator==(const Section&) const = default;
};

// For example kSample, with role "SampleScreen" and name "sampleWindow", gives "SampleScreen
// (sampleWindow)".
QString headingOf(const WindowDesign& design)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(design.role), QLatin1String(design.name));
}

// One section per design, in allDesigns order, with each row "role | name" in the order the design
// lists its controls. This is the standard the document is measured against.
std::vector<Section> expectedSections()
{
    std::vector<Section> sections;
    for (const WindowDesign* design : allDesigns()) {
        Section section{headingOf(*design), {}};
        for (const ControlDesign& control : design->controls)
            section.rows << QStringLiteral("%1 | %2").arg(QLatin1String(control.role()),
                                                          QLatin1String(control.name()));
        sections.push_back(section);
    }
    return sections;
}

// The tables as the file should hold them, ready to paste.
QString markdown(const std::vector<Section>& sections)
{
    QString out;
    for (const Section& section : sections) {
        // Each section is written as its heading, a blank line, the header and rule, then each row
        // wrapped as "| role | name |", with a blank line after the table.
        out +=
            QStringLiteral("## %1\n\n| Role | Identifier |\n| --- | --- |\n").arg(section.heading);
        for (const QString& row : section.rows)
            out += QStringLiteral("| %1 |\n").arg(row);
        out += QLatin1Char('\n');
    }
    return out;
}

// Each "## " heading with the table rows under it; a table's header must
// read "| Role | Identifier |" and is left out with its rule, as is prose.
std::vector<Section> parse(const QString& text, QStringList& problems)
{
    // Matches a rule cell such as "---", ":---" or ":---:".
    static const QRegularExpression rule(QStringLiteral("^:?-+:?$"));
    std::vector<Section> sections;
    bool headerSeen = false;
    // headerSeen is reset at each heading, so the first non-rule row under every heading is taken
    // as that table's header.
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("## "))) {
            sections.push_back({line.mid(3).trimmed(), {}});
            headerSeen = false;
            continue;
        }
        // Prose, blank lines and the "# " title are not table rows and are passed over.
        if (!line.startsWith(QLatin1Char('|')))
            continue;
        // A row before any "## " heading is reported and dropped.
        if (sections.empty()) {
            problems << QStringLiteral("a table row under no screen: %1").arg(line);
            continue;
        }
        // Splitting on '|' leaves an empty cell before the leading bar, and after the closing bar
        // when there is one, and mid drops them. "| a | b |" splits to ["", " a ", " b ", ""] and
        // mid(1, 2) keeps the middle two. "| a | b" gives ["", " a ", " b "] and mid(1, -1) keeps
        // the rest.
        QStringList cells = line.split(QLatin1Char('|'));
        cells = cells.mid(1, line.endsWith(QLatin1Char('|')) ? cells.size() - 2 : -1);
        for (QString& cell : cells)
            cell = cell.trimmed().remove(QLatin1Char('`'));
        // A rule row is skipped wherever it appears, even before the header.
        if (cells.size() == 2 && rule.match(cells[0]).hasMatch() && rule.match(cells[1]).hasMatch())
            continue;
        // The header is checked against "Role | Identifier" and never becomes a row, right or
        // wrong.
        if (!headerSeen) {
            headerSeen = true;
            if (cells != QStringList{QStringLiteral("Role"), QStringLiteral("Identifier")})
                problems << QStringLiteral("%1: the table's header reads \"%2\"")
                                .arg(sections.back().heading, line);
            continue;
        }
        // Rows are stored rejoined with " | ", the same form expectedSections builds. A row with
        // more or fewer than two cells therefore never matches a control.
        sections.back().rows << cells.join(QStringLiteral(" | "));
    }
    return sections;
}

// What differs between the document and the designs; nothing when they agree.
QStringList disagreements(const QString& document)
{
    // Problems from parsing come first. Then each expected section is checked for missing rows,
    // unknown rows, order and duplicates, and last come the sections no design has.
    QStringList problems;
    const std::vector<Section> found = parse(document, problems);
    const std::vector<Section> expected = expectedSections();
    // Finds the first section with a heading. When a heading appears twice, only its first section
    // is checked row by row.
    const auto named = [](const std::vector<Section>& sections, const QString& heading) {
        return std::find_if(sections.begin(), sections.end(),
                            [&](const Section& s) { return s.heading == heading; });
    };
    for (const Section& section : expected) {
        const auto at = named(found, section.heading);
        if (at == found.end()) {
            problems << QStringLiteral("no section \"%1\"").arg(section.heading);
            continue;
        }
        for (const QString& row : section.rows)
            if (!at->rows.contains(row))
                problems << QStringLiteral("%1: no row \"%2\"").arg(section.heading, row);
        for (const QString& row : at->rows)
            if (!section.rows.contains(row))
                problems
                    << QStringLiteral("%1: row \"%2\" names no control").arg(section.heading, row);
        // Order is judged only when the counts match, so a missing or extra row is not also
        // reported as out of order.
        if (at->rows.size() == section.rows.size() && at->rows != section.rows)
            problems << QStringLiteral("%1: the rows are not in design order").arg(section.heading);
        // removeDuplicates works on a copy and returns how many entries it removed; any count
        // above zero means some row appears twice.
        if (QStringList(at->rows).removeDuplicates() > 0)
            problems << QStringLiteral("%1: a row twice").arg(section.heading);
    }
    for (const Section& section : found)
        if (named(expected, section.heading) == expected.end())
            problems << QStringLiteral("section \"%1\" is no screen").arg(section.heading);
    // When every section and row checks out but the lists still differ, only two causes remain:
    // the sections are out of order, or a heading is repeated, since the lookup above sees only
    // its first section.
    if (problems.isEmpty() && found != expected)
        problems << QStringLiteral("the screens are out of the designs' order, or one is twice");
    return problems;
}

// A control's row as the document holds it.
QString rowOf(const ControlId& control)
{
    // Written exactly as markdown writes a row, so the test data can find it in correctDocument
    // and replace it.
    return QStringLiteral("| %1 | %2 |")
        .arg(QLatin1String(control.role), QLatin1String(control.name));
}

// A document that agrees with the designs, prose and all.
QString correctDocument()
{
    // The title and the prose show that lines outside the tables are ignored.
    return QStringLiteral("# Controls\n\nProse.\n\n") + markdown(expectedSections());
}

// When the file cannot be opened, error gets the file's message and the returned text is empty.
// The caller checks error, not the text.
QString readDocument(QString* error)
{
    QFile file(kDocument);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// A window of its own for the handle tests: a button and a label.
BATTENLEY_CONTROL(QPushButton, sampleButton, "Go1");
// missingLabel names an identifier that no control of kSample has. buttonAsLabel names the
// button's identifier but expects a QLabel. Both are there to make in() throw.
BATTENLEY_CONTROL(QLabel, sampleLabel, "Caption1");
BATTENLEY_CONTROL(QLabel, missingLabel, "Caption2");
BATTENLEY_CONTROL(QLabel, buttonAsLabel, "Go1");

// Only the button and the first label are built; missingLabel and buttonAsLabel have no row on
// purpose.
const ControlDesign kSampleControls[] = {
    {.control = sampleButton, .kind = Kind::Button, .text = {"&Go"}, .width = 900, .height = 300},
    {.control = sampleLabel, .kind = Kind::Label, .text = {"Name"}, .width = 900, .height = 300},
};
// The window the handle tests build; the builder test copies it and replaces its controls.
const WindowDesign kSample{.role = "SampleScreen",
                           .name = "sampleWindow",
                           .caption = "Sample",
                           .width = 3000,
                           .height = 2000,
                           .background = qRgb(255, 255, 255),
                           .frame = Frame::Fixed,
                           .controls = kSampleControls};

// The error a call throws, or "" when it throws none.
template <class Call>
QString logicError(Call call)
{
    // Only std::logic_error is caught; any other exception passes on to the test.
    try {
        call();
    } catch (const std::logic_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace

class ControlNamesTest : public ScreenTest {
    Q_OBJECT

private slots:
    // When the file cannot be read, or differs from the designs, the full expected tables are
    // printed before the failure, so the document can be rewritten from the log.
    void documentNamesEveryControlOfEveryScreen()
    {
        QString error;
        const QString document = readDocument(&error);
        const QStringList problems = error.isEmpty()
            ? disagreements(document)
            : QStringList{QStringLiteral("%1: %2").arg(kDocument, error)};
        if (!problems.isEmpty()) {
            qInfo().noquote() << QStringLiteral("The tables of %1 should read:\n\n%2")
                                     .arg(kDocument, markdown(expectedSections()));
            QFAIL(qPrintable(problems.join(QStringLiteral("\n"))));
        }
    }

    // Whatever is changed in a correct document is noticed; how the cells
    // are written is not.
    void everyDisagreementIsNoticed_data()
    {
        // Each row below changes the correct document by one textual edit. The skill box and its
        // label are used because the label's row comes directly before the box's, which the swap
        // row depends on.
        const QString correct = correctDocument();
        const QString skill = rowOf(statistics_design::skillBox);
        const QString skillLabel = rowOf(statistics_design::skillLabel);
        const QString statistics = headingOf(statistics_design::window);
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("agrees");
        QTest::newRow("as the designs are") << correct << true;
        // The spacing and backticks differ from the standard form, but parsing trims and strips
        // both, so the document must still agree.
        QTest::newRow("cells in backticks, spaced otherwise")
            << QString(correct)
                   .replace(rowOf(statistics_design::playNextMatch),
                            QStringLiteral("| `%1` | `%2` |")
                                .arg(QLatin1String(statistics_design::playNextMatch.role),
                                     QLatin1String(statistics_design::playNextMatch.name)))
                   .replace(skill,
                            QStringLiteral("|%1|  %2 |")
                                .arg(QLatin1String(statistics_design::skillBox.role),
                                     QLatin1String(statistics_design::skillBox.name)))
            << true;
        QTest::newRow("a row missing")
            << QString(correct).remove(skill + QLatin1Char('\n')) << false;
        // The added row is expected to be reported as naming no control.
        QTest::newRow("a row too many")
            << QString(correct).replace(skill, skill + QStringLiteral("\n| luckBox | Luck1 |"))
            << false;
        // The counts differ, so there is no order complaint; only the duplicate check can report
        // this.
        QTest::newRow("a row twice")
            << QString(correct).replace(skill, skill + QLatin1Char('\n') + skill) << false;
        const QString otherIdentifier = QStringLiteral("| %1 | %2 |")
                                            .arg(QLatin1String(statistics_design::skillBox.role),
                                                 QLatin1String(statistics_design::salaryBox.name));
        // Pairing the skill role with the salary box's identifier makes the skill row both missing
        // and unknown.
        QTest::newRow("an identifier changed")
            << QString(correct).replace(skill, otherIdentifier) << false;
        const QString otherRole =
            QStringLiteral("| skill | %1 |").arg(QLatin1String(statistics_design::skillBox.name));
        QTest::newRow("a role changed") << QString(correct).replace(skill, otherRole) << false;
        // Every row is still present and the counts match, so only the design-order check can
        // catch the swap.
        QTest::newRow("two rows swapped") << QString(correct).replace(
            skillLabel + QLatin1Char('\n') + skill, skill + QLatin1Char('\n') + skillLabel)
                                          << false;
        QTest::newRow("a window's identifier changed")
            << QString(correct).replace(statistics, QStringLiteral("StatisticsScreen (stats)"))
            << false;
        // Removes everything from the AboutScreen heading to the end of the text, which must be
        // that last section alone.
        const QRegularExpression lastScreen(QStringLiteral("## AboutScreen.*$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        QTest::newRow("a screen missing") << QString(correct).remove(lastScreen) << false;
        QTest::newRow("a screen too many") << correct
                + QStringLiteral("## ScoreScreen (score)\n\n| Role | Identifier |\n"
                                 "| --- | --- |\n| okButton | Ok1 |\n")
                                           << false;
        // Every section and row is still found, so only the final found != expected comparison
        // catches the swap. This needs at least two designs.
        std::vector<Section> swapped = expectedSections();
        std::swap(swapped[0], swapped[1]);
        QTest::newRow("screens out of order") << markdown(swapped) << false;
        // Only the header above the splash window's maker logo row is renamed, so that one header
        // is reported.
        QTest::newRow("a table's header changed")
            << QString(correct).replace(QStringLiteral("| Role | Identifier |\n| --- | --- |\n")
                                            + rowOf(splash_design::makerLogo),
                                        QStringLiteral("| Name | Identifier |\n| --- | --- |\n")
                                            + rowOf(splash_design::makerLogo))
            << false;
        QTest::newRow("a row under no screen") << QStringLiteral("| x | y |\n") + correct << false;
        // An empty document has no sections, so every expected screen is reported missing.
        QTest::newRow("empty") << QString() << false;
    }

    void everyDisagreementIsNoticed()
    {
        QFETCH(QString, document);
        QFETCH(bool, agrees);
        // Each change above must have found what it changes.
        QCOMPARE(document == correctDocument(),
                 QByteArray(QTest::currentDataTag()) == "as the designs are");
        const QStringList problems = disagreements(document);
        QVERIFY2(problems.isEmpty() == agrees, qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // A handle reaches its control unambiguously: each role and each
    // identifier once per window, each identifier once among all the parts
    // of the built window, each window once.
    void everyControlHasOneRoleAndOneIdentifier()
    {
        // Across all designs, window roles and window names must each be unique, and there must be
        // as many designs as ScreenId::Count.
        std::set<std::string> windowRoles;
        std::set<std::string> windowNames;
        QCOMPARE(allDesigns().size(), static_cast<std::size_t>(ScreenId::Count));
        for (const WindowDesign* design : allDesigns()) {
            QVERIFY2(windowRoles.insert(design->role).second, design->role);
            QVERIFY2(windowNames.insert(design->name).second, design->name);
            std::set<std::string> roles;
            std::set<std::string> names;
            // Each design is built into a fresh widget, so findChildren sees only that window's
            // parts. Each identifier must match exactly one object, and that object must be of the
            // kind its handle holds.
            QWidget window;
            buildWindow(window, *design);
            for (const ControlDesign& control : design->controls) {
                const QString where =
                    QStringLiteral("%1 on %2")
                        .arg(QLatin1String(control.role()), QLatin1String(design->role));
                QVERIFY2(roles.insert(control.role()).second, qPrintable(where));
                QVERIFY2(names.insert(control.name()).second, qPrintable(where));
                const QList<QObject*> parts =
                    window.findChildren<QObject*>(QLatin1String(control.name()));
                QVERIFY2(parts.size() == 1, qPrintable(where));
                QVERIFY2(control.control.holds(*parts.first()), qPrintable(where));
            }
        }
    }

    // in() must return the built widget with the text from its design. A failure must throw a
    // logic_error naming the identifier, the handle's role and the window, and both types when the
    // kind differs.
    void handleFindsItsControlOrSaysWhy()
    {
        QWidget window;
        buildWindow(window, kSample);
        QPushButton* button = sampleButton.in(window);
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("Go1"));
        QCOMPARE(button->text(), QStringLiteral("&Go"));
        QCOMPARE(sampleLabel.in(window)->text(), QStringLiteral("Name"));
        QCOMPARE(QString::fromLatin1(sampleButton.role), QStringLiteral("sampleButton"));

        // No built part carries "Caption2", so the lookup fails.
        const QString missing = logicError([&] { missingLabel.in(window); });
        QVERIFY2(missing.contains(QStringLiteral("Caption2"))
                     && missing.contains(QStringLiteral("missingLabel"))
                     && missing.contains(QStringLiteral("sampleWindow")),
                 qPrintable(missing));
        // "Go1" is found but is a QPushButton, not the QLabel this handle expects.
        const QString otherType = logicError([&] { buttonAsLabel.in(window); });
        QVERIFY2(otherType.contains(QStringLiteral("Go1"))
                     && otherType.contains(QStringLiteral("buttonAsLabel"))
                     && otherType.contains(QStringLiteral("sampleWindow"))
                     && otherType.contains(QStringLiteral("QPushButton"))
                     && otherType.contains(QStringLiteral("QLabel")),
                 qPrintable(otherType));
    }

    // A row whose handle expects another kind of control than the row makes
    // stops the window from being built.
    void builderRefusesAHandleOfAnotherKind()
    {
        // The row makes a Button, but its handle expects a QLabel. buildWindow must throw, naming
        // the identifier, the handle and the type it made.
        const ControlDesign controls[] = {
            {.control = buttonAsLabel, .kind = Kind::Button, .text = {"&Go"}},
        };
        // A copy of kSample, so only the controls differ; the local array lives until the build is
        // done.
        WindowDesign design = kSample;
        design.controls = controls;
        QWidget window;
        const QString refused = logicError([&] { buildWindow(window, design); });
        QVERIFY2(refused.contains(QStringLiteral("Go1"))
                     && refused.contains(QStringLiteral("buttonAsLabel"))
                     && refused.contains(QStringLiteral("QPushButton")),
                 qPrintable(refused));
    }
};

QTEST_MAIN(ControlNamesTest)
#include "control_names_test.moc"
