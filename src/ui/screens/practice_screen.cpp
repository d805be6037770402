// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/practice_screen.h"

#include "career/spending.h"
#include "ui/designs/practice_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

PracticeScreen::PracticeScreen(ScreenHost& host) : SpendingScreen(host, kId, kDesign)
{
    // The three radio buttons come from the design in the practice table's order, so index i
    // matches kPracticeOptions[i] and the i-th flag of practiceEnabled.
    for (std::size_t i = 0; i < options_.size(); ++i)
        options_[i] = control(practice_design::options[i]);
    onClick(practice_design::takePractice, &PracticeScreen::takePractice);
    onClick(practice_design::exitPractice, &PracticeScreen::exitPractice);

    const CareerRecord& record = host.careerOrNew().record();
    // Enabled states are set here only once; they do not follow later changes to the balance.
    const std::array<bool, 3> enabled = practiceEnabled(record);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setText(toQString(kPracticeOptions[i].caption));
        options_[i]->setEnabled(enabled[i]);
        // strictValue gives no value when the balance is no number, and then the text has no
        // shortfall sentence.
        const QString says = practiceWorth(kPracticeOptions[i], record.balance.strictValue());
        options_[i]->setToolTip(says);
        options_[i]->setAccessibleDescription(says);
    }
}

QString practiceWorth(const PracticeOption& option, std::optional<double> balance)
{
    const auto rupees = [](double amount) {
        return QStringLiteral("Rs. %1").arg(QString::number(amount, 'f', 0));
    };
    // With price 1000 and gain 4 this gives "Costs Rs. 1000 and adds 4 to your skill (Rs. 250 a
    // point)."; a balance of 600 adds " Your balance, Rs. 600, is Rs. 400 short."
    QString says = QStringLiteral("Costs %1 and adds %2 to your skill (%3 a point).")
                       .arg(rupees(option.price), QString::number(option.gain, 'g', 6),
                            rupees(option.price / option.gain));
    if (balance && *balance < option.price)
        says += QStringLiteral(" Your balance, %1, is %2 short.")
                    .arg(rupees(*balance), rupees(option.price - *balance));
    return says;
}

// The selected practice: its box first, then skill up and balance down. The
// balance is not checked again: the options were fixed when the screen opened.
void PracticeScreen::takePractice()
{
    int chosen = -1;
    // The first checked option is taken. With none checked, nothing happens and the screen stays
    // open.
    for (std::size_t i = 0; i < options_.size() && chosen < 0; ++i)
        if (options_[i]->isChecked())
            chosen = static_cast<int>(i);
    if (chosen < 0)
        return;

    // With no career there is no record to charge.
    if (!host().career()) {
        host().closeScreen(ScreenId::Practice);
        return;
    }
    try {
        // practise runs the callback that shows the chosen option's message. On CareerDataError
        // the error is reported and the screen stays open.
        host().session().practise(chosen, [&] {
            tell(host().dialogs(), kPracticeOptions[static_cast<std::size_t>(chosen)].message,
                 kPracticeTitle);
        });
    } catch (const CareerDataError& error) {
        host().reportCareerError(error.what());
        return;
    }
    host().closeScreen(ScreenId::Practice);
}

void PracticeScreen::exitPractice() { host().closeScreen(ScreenId::Practice); }

void PracticeScreen::closeBoxPressed() { exitPractice(); }

}  // namespace battenley::ui
