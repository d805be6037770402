// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and file dialogs for the screen tests: every prompt is kept, every
// answer comes from the test.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/shared/dialogs.h"
#include "ui/shared/text.h"

namespace battenley::ui::testing {

struct ShownBox {
    QString prompt;
    QString title;
    Buttons buttons;
    Icon icon;
    std::optional<QPoint> centre;  // where the box would be centred
};

struct FileRequest {
    bool save;
    FileDialogSpec spec;
};

class FakeDialogs final : public Dialogs {
public:
    std::vector<ShownBox> boxes;
    std::deque<Answer> answers;  // OK once they run out
    // A look at the screens while a box is up.
    std::function<void(const ShownBox&)> onBox;

    std::vector<FileRequest> fileRequests;
    std::deque<std::optional<QString>> files;  // cancelled once they run out

    Answer message(const Message& message) override
    {
        boxes.push_back({toQString(message.prompt.text()), toQString(message.title),
                         message.buttons, message.icon, boxCentre()});
        if (onBox)
            onBox(boxes.back());
        if (answers.empty())
            return Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> openFileName(const FileDialogSpec& spec) override
    {
        return chosenFile(false, spec);
    }

    std::optional<QString> saveFileName(const FileDialogSpec& spec) override
    {
        return chosenFile(true, spec);
    }

    QStringList titles() const
    {
        QStringList out;
        for (const ShownBox& box : boxes)
            out << box.title;
        return out;
    }

private:
    std::optional<QString> chosenFile(bool save, const FileDialogSpec& spec)
    {
        fileRequests.push_back({save, spec});
        if (files.empty())
            return std::nullopt;
        std::optional<QString> file;
        file.swap(files.front());
        files.pop_front();
        return file;
    }
};

}  // namespace battenley::ui::testing
