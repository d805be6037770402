// The player's details: name, city, state and country. Never closed in a
// run: the promotions and the saved game read the details here.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/career_record.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class DetailsScreen : public Screen {
    Q_OBJECT
public:
    explicit DetailsScreen(Game& game);

    // Text1 name, Text4 city, Text3 state, Text5 country, as typed.
    HomeDetails details() const;
    void setDetails(const HomeDetails& details);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
};

}  // namespace battenley::ui
