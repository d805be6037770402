#include "ui/screens/practice_screen.h"

#include <array>

#include "career/spending.h"
#include "ui/designs/practice_design.h"
#include "ui/shell/text.h"

namespace battenley::ui {

PracticeScreen::PracticeScreen(Game& game) : SpendingScreen(game, practice_design::window)
{
    bind(Label4, "Label4");
    bind(Option1, "Option1");
    bind(Option2, "Option2");
    bind(Option3, "Option3");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    connect(Command1, &QPushButton::clicked, this, &PracticeScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PracticeScreen::Command2_Click);

    const std::array<bool, 3> enabled = practiceEnabled(game.screen<StatisticsScreen>().record());
    const std::array<QRadioButton*, 3> options{Option1, Option2, Option3};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->setText(toQString(kPracticeOptions[i].caption));
        options[i]->setEnabled(enabled[i]);
    }
}

// The selected practice: its box first, then skill up and balance down. The
// balance is not checked again: the options were fixed when the screen opened.
void PracticeScreen::Command1_Click()
{
    const std::array<QRadioButton*, 3> options{Option1, Option2, Option3};
    int chosen = -1;
    for (std::size_t i = 0; i < options.size() && chosen < 0; ++i)
        if (options[i]->isChecked())
            chosen = static_cast<int>(i);
    if (chosen < 0)
        return;

    StatisticsScreen* data = servedCareer();
    if (!data) {
        game().close<PracticeScreen>();
        return;
    }
    CareerRecord practised = data->record();
    try {
        practise(practised, chosen);
    } catch (const CareerDataError& error) {
        game().reportCareerError(error.what());
        return;
    }
    tell(game().dialogs(), kPracticeOptions[static_cast<std::size_t>(chosen)].message,
         kPracticeTitle);
    data->change([&](CareerRecord& record) {
        record.skill = practised.skill;
        record.balance = practised.balance;
    });
    game().close<PracticeScreen>();
}

void PracticeScreen::Command2_Click()
{
    game().close<PracticeScreen>();
}

void PracticeScreen::closeBoxPressed()
{
    Command2_Click();
}

}  // namespace battenley::ui
