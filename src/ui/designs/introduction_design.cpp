// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/introduction_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::introduction_design {

// Adjacent string literals join at compile time into one array, so this view points at storage
// that lasts for the whole program and never dangles. Its length excludes the closing null. Every
// line ends in a carriage return and line feed pair, and a blank line is that pair alone. Tabs and
// spaces indent the title and the Aims and Rules headings. The object is defined outside the
// anonymous namespace, and the header's extern declaration comes first, so this const gets
// external linkage and other files can reach it.
const std::string_view kIntroduction = "\t       \t        Battenley 1.3\r\n"
                                       "\r\n"
                                       "  As a young boy, you were attracted to Cricket. Your \r\n"
                                       "dream ambition was to become a cricketer. You were \r\n"
                                       "talented in batting and showed your skills in \r\n"
                                       "inter-school matches. \r\n"
                                       "\r\n"
                                       "  Show your skills in the coming steps of your career. \r\n"
                                       "\r\n"
                                       "          \t                          Aims \r\n"
                                       "\r\n"
                                       "1) Get Selected In The City Team\r\n"
                                       "\r\n"
                                       "2) Get Selected In The State Team\r\n"
                                       "\r\n"
                                       "3) Get Selected In The International Team\r\n"
                                       "\r\n"
                                       "4) Become The Captain Of Your Team\r\n"
                                       "\r\n"
                                       "                                       Rules\r\n"
                                       "\r\n"
                                       "1) The Game Is Over If You Play Poorly.\r\n"
                                       "2) Improve Your Skill : More Skills Means More Runs\r\n"
                                       "3) Practice Can Be An Important Source Of Increasing \r\n"
                                       "Skills\t\r\n"
                                       "4) The Higher The Bat % , more are the runs you \r\n"
                                       "score. So Always buy your bat\t\r\n"
                                       "5)Math Fixing can earn you some money, but \r\n"
                                       "remember, you can get caught.\r\n";

namespace {

// The introduction's text is put in by the screen, whose box keeps lines
// apart with line feeds alone.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = proceed, .kind = Kind::Button, .text = {"&Proceed"},
     .left = 1920, .top = 4920, .width = 1455, .height = 375, .tab = 0},
    {.control = storyBox, .kind = Kind::TextArea,
     .left = 120, .top = 120, .width = 5055, .height = 4575,
     .font = {Face::Tahoma, 9.75}, .tab = 1, .style = ReadOnly,
     .foreground = kDarkRed, .background = kWhite},
};
// clang-format on

}  // namespace

// A fixed, light blue window 5280 by 5400 twips. The story box fills it from 120 to 5175 across
// and from 120 to 4695 down. The Proceed button, below it at top 4920, centres at 2647.5, close to
// the window's middle at 2640. Proceed takes tab 0 and the story box tab 1.
const WindowDesign window{.role = "IntroductionScreen",
                          .name = "frminfo",
                          .caption = "Please Read",
                          .width = 5280,
                          .height = 5400,
                          .background = kLightBlue,
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::introduction_design
