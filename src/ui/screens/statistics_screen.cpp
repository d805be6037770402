#include "ui/screens/statistics_screen.h"

#include "ui/designs/statistics_design.h"
#include "ui/screens/about_screen.h"
#include "ui/screens/bat_store_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/practice_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/saved_games.h"
#include "ui/shell/text.h"

namespace battenley::ui {

StatisticsScreen::StatisticsScreen(Game& game) : Screen(game, statistics_design::window)
{
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Text6, "Text6");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Text9, "Text9");
    bind(Text10, "Text10");
    bind(Text11, "Text11");
    bind(Text12, "Text12");
    bind(Text13, "Text13");
    bind(Text14, "Text14");
    bind(Text15, "Text15");
    bind(Text16, "Text16");
    fields_ = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8,
               Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16};
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    bind(Command3, "Command3");
    bind(Command4, "Command4");
    bind(Command5, "Command5");
    bind(Command6, "Command6");
    bind(Line1, "Line1");
    bind(Line2, "Line2");
    bind(Line3, "Line3");
    bind(Line4, "Line4");
    bind(Line5, "Line5");

    connect(Command1, &QPushButton::clicked, this, &StatisticsScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StatisticsScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StatisticsScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StatisticsScreen::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &StatisticsScreen::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &StatisticsScreen::Command6_Click);
    showRecord();
}

void StatisticsScreen::showRecord()
{
    for (int n = 1; n <= CareerRecord::kFieldCount; ++n) {
        QLineEdit* box = fields_[static_cast<std::size_t>(n - 1)];
        const QString text = toQString(record_.field(n));
        if (box->text() != text) {
            box->setText(text);
            box->setCursorPosition(0);  // a long text shows its start
        }
    }
    setWindowTitle(toQString(record_.caption));
}

void StatisticsScreen::load(const CareerRecord& loaded)
{
    const std::int16_t bat = record_.bat;
    const std::int32_t fval = record_.fval;
    record_ = loaded;
    record_.bat = bat;
    record_.fval = fval;
    showRecord();
}

void StatisticsScreen::Command1_Click()
{
    game().playMatch();
}

void StatisticsScreen::Command2_Click()
{
    SpendingScreen::open<PracticeScreen>(game());
}

// Leaving to the menu discards the career; it is not saved.
void StatisticsScreen::Command3_Click()
{
    game().close<StatisticsScreen>();
    game().show<MenuScreen>();
}

void StatisticsScreen::Command4_Click()
{
    game().show<AboutScreen>();
}

void StatisticsScreen::Command5_Click()
{
    SpendingScreen::open<BatStoreScreen>(game());
}

void StatisticsScreen::Command6_Click()
{
    saveGame(game());
}

void StatisticsScreen::closeBoxPressed()
{
    Command3_Click();
}

}  // namespace battenley::ui
