// SPDX-License-Identifier: GPL-3.0-or-later
// A player view that remembers every call, answers boxes from a queue and
// keeps a copy of the record as it stood when each box came up.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/career_record.h"
#include "match/player_view.h"

namespace battenley::testing {

struct ShownMessage {
    std::string prompt;
    std::string title;
    Buttons buttons;
    Icon icon;
    std::optional<CareerRecord> recordAtBox;  // when a record is watched
};

class FakePlayerView : public PlayerView {
public:
    // The record whose state each box is shown over.
    const CareerRecord* watched = nullptr;
    std::deque<Answer> answers;  // Ok once they run out
    std::vector<ShownMessage> messages;
    std::vector<std::string> calls;  // in order; boxes as "box:<title>"
    std::string reportMessage;
    std::string reportScore;
    std::string reportCatches;

    Answer showMessage(const Message& message) override
    {
        messages.push_back({message.prompt.text(), std::string(message.title), message.buttons,
                            message.icon,
                            watched ? std::optional<CareerRecord>(*watched) : std::nullopt});
        calls.push_back("box:" + std::string(message.title));
        if (answers.empty())
            return Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setReportMessage(std::string_view text) override
    {
        reportMessage = text;
        calls.push_back("reportMessage");
    }
    void setReportScore(const NumberText& score) override
    {
        reportScore = score.text();
        calls.push_back("reportScore");
    }
    void setReportCatches(const NumberText& catches) override
    {
        reportCatches = catches.text();
        calls.push_back("reportCatches");
    }
    void showReport() override { calls.push_back("showReport"); }
    void hideReport() override { calls.push_back("hideReport"); }
    void openBatStore() override { calls.push_back("openBatStore"); }
    void hideBatStore() override { calls.push_back("hideBatStore"); }
    void hideStatistics() override { calls.push_back("hideStatistics"); }
    void closeStatistics() override { calls.push_back("closeStatistics"); }
    void showMenu() override { calls.push_back("showMenu"); }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (const auto& m : messages)
            out.push_back(m.title);
        return out;
    }
};

}  // namespace battenley::testing
