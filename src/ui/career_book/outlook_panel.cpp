// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/outlook_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

#include "outlook/plays_and_waits_player.h"
#include "ui/career_book/career_book_text.h"
#include "ui/career_book/share_bar.h"
#include "ui/shared/game_settings.h"
#include "ui/shared/text.h"

namespace battenley::ui {

using namespace career_book;

namespace {

// Where the coach's goal is kept between runs of the game.
const QString kCoachGoalKey = QStringLiteral("CareerBook/coachGoal");

// The bars' object names, by OutlookLevel and OutlookEnding: the book's
// names of the levels and endings; their labels are the engine's full names.
QString levelBarName(std::size_t i) { return levelName(levelOf(static_cast<OutlookLevel>(i))); }
QString endingBarName(std::size_t i)
{
    // The switch names the two outlook-only endings itself. Every other value is cast straight to
    // CareerEnding, so those OutlookEnding values must keep the numbers of the career endings they
    // stand for.
    switch (const auto ending = static_cast<OutlookEnding>(i)) {
    case OutlookEnding::StillPlaying: return QStringLiteral("Still playing");
    case OutlookEnding::BrokenOff: return QStringLiteral("Broken off");
    default:
        // A career's ending, in its own place (outlookEndingOf).
        return endingName(static_cast<CareerEnding>(ending));
    }
}

// The last two rows show only when some career ended that way.
constexpr std::size_t kFirstRareEnding = static_cast<std::size_t>(OutlookEnding::StillPlaying);
// Bars run from 0 to 1000, one step for each tenth of a percent: a share of 0.4567 sets 457 and
// reads 45.7%.
constexpr int kBarSteps = 1000;
// There is one column of bars for each compared way of playing, in the order of kComparedPolicies.
constexpr std::size_t kWays = kComparedPolicies.size();

// A fixed locale, so figures group their thousands the same way on any system: 20000 shows as
// 20,000.
QLocale britishEnglish() { return QLocale(QLocale::English, QLocale::UnitedKingdom); }

QString wholeText(std::int64_t n) { return britishEnglish().toString(static_cast<qlonglong>(n)); }

// Runs are rounded to whole numbers for display: 1234.6 shows as 1,235.
QString runsText(double runs) { return britishEnglish().toString(runs, 'f', 0); }

QString wayName(std::size_t way) { return toQString(kComparedPolicies[way].name); }

// "the “Plays & waits” way", "the “Practises” way".
QString wayPhrase(std::size_t way)
{
    return QStringLiteral("the \u201c%1\u201d way").arg(wayName(way));
}

// Lets a goal's name run on inside a sentence. An empty text is left as it is.
QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Plain text, so names and figures containing < or & show as written and are never read as markup.
QLabel* plainLabel(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* boldLabel(const QString& text)
{
    auto* label = plainLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The bars take no keyboard focus. Each one carries its own accessible name and description
// instead.
QProgressBar* shareBar()
{
    auto* bar = new ShareBar;
    bar->setRange(0, kBarSteps);
    bar->setTextVisible(true);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setMinimumWidth(58);
    return bar;
}

// One figure: its bar, and a name and a plain sentence for a screen reader
// and a tooltip. `what` completes "the player …" ("reaches the city team",
// "ends the career with “Fired”").
void showShare(QProgressBar* bar, const QString& row, std::size_t way, const QString& what,
               const Probability& share, std::int64_t careers)
{
    const QString percent = percentText(share.estimate);
    // The share is rounded to the nearest step. The bar's text is the percentage itself, not Qt's
    // own percent of the range.
    bar->setValue(static_cast<int>(std::lround(share.estimate * kBarSteps)));
    bar->setFormat(percent);
    bar->setAccessibleName(QStringLiteral("%1, %2: %3").arg(row, wayName(way), percent));
    bar->setAccessibleDescription(
        QStringLiteral("In %1 of %2 careers simulated %3, the player %4 (95% interval: %5 to %6).")
            .arg(percent, wholeText(careers), wayPhrase(way), what, percentText(share.low),
                 percentText(share.high)));
    // The tooltip repeats the sentence a screen reader hears, so it also gives the interval and
    // the number of careers.
    bar->setToolTip(bar->accessibleDescription());
}

// A level the career holds already: no chance about it.
void showReached(QProgressBar* bar, const QString& row, std::size_t way, const QString& level)
{
    // A held level shows a full bar reading Reached rather than a chance, whatever the simulation
    // counted.
    bar->setValue(kBarSteps);
    bar->setFormat(QStringLiteral("Reached"));
    bar->setAccessibleName(QStringLiteral("%1, %2: already reached").arg(row, wayName(way)));
    bar->setAccessibleDescription(QStringLiteral("The career has already reached %1.").arg(level));
    bar->setToolTip(bar->accessibleDescription());
}

// "45.0% (95% interval 44.3% to 45.7%)", or for runs "a median of 12 runs
// (mean 1,234, 95% interval 1,200 to 1,268)": the median first, since the
// mean is pulled up by the few careers that last.
QString goalFigureText(const GoalFigure& figure, CoachGoal goal)
{
    // For the runs goal the figure is a count of runs, not a share. A missing median shows as 0.
    if (goal == CoachGoal::MostRuns)
        return QStringLiteral("a median of %1 runs (mean %2, 95% interval %3 to %4)")
            .arg(wholeText(figure.medianRuns.value_or(0)), runsText(figure.estimate),
                 runsText(figure.low), runsText(figure.high));
    return QStringLiteral("%1 (95% interval %2 to %3)")
        .arg(percentText(figure.estimate), percentText(figure.low), percentText(figure.high));
}

}  // namespace

namespace career_book {

// Always one decimal and a point, whatever the locale: 0.4567 gives 45.7%.
QString percentText(double share) { return QString::number(share * 100, 'f', 1) + u'%'; }

QString shareBarName(const QString& row, std::size_t way)
{
    // The first way's bars are named by the row alone. Each other way's bars take the row, a slash
    // and the way's name.
    return way == 0 ? row : QStringLiteral("%1/%2").arg(row, wayName(way));
}

}  // namespace career_book

OutlookPanel::OutlookPanel(QWidget* parent)
    : QFrame(parent),
      // What the runner reports is queued to this panel: handled between two
      // of the window's events, or dropped unseen when the panel goes first.
      runner_(
          [this](std::function<void()> report) {
              // With the panel as the context, the queued report runs on the panel's thread. So
              // compared, advised and failed touch widgets there even when the runner reports from
              // elsewhere.
              QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
          },
          {.compared = [this](const OutlookRequest& request,
                              const Comparison& comparison) { compared(request, comparison); },
           .advised = [this](const CoachAdvice& advice) { advised(advice); },
           .failed = [this](OutlookStage stage) { failed(stage); }})
{
    setObjectName(QLatin1String(kOutlookPanel));
    setAccessibleName(QLatin1String(kOutlookPanel));
    setFrameShape(QFrame::StyledPanel);

    auto* title = plainLabel(QLatin1String(kOutlookPanel));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);

    busyText_ = plainLabel();
    busyText_->setObjectName(QLatin1String(kOutlookBusy));
    busyBar_ = new QProgressBar;
    busyBar_->setRange(0, 0);  // no end known: it moves to and fro
    busyBar_->setTextVisible(false);
    // The busy bar is kept no taller than its text, so the title row keeps its height while busy.
    busyBar_->setMaximumHeight(busyText_->sizeHint().height());
    busyBar_->setAccessibleName(QLatin1String(kOutlookBusy));
    // Both stay hidden until setBusy shows them.
    busyText_->hide();
    busyBar_->hide();

    message_ = plainLabel();
    message_->setObjectName(QLatin1String(kOutlookMessage));
    message_->setWordWrap(true);
    message_->hide();

    // The figures: a row for each level and ending, a column for each way.
    figures_ = new QWidget;
    // Column 0 holds the row names, and each way takes column way + 1. Row 0 holds the way
    // headings.
    auto* grid = new QGridLayout(figures_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Each Column gets one bar per level and per ending, pushed in row order, so
    // columns_[way].levels[i] is level i's bar for that way.
    columns_.resize(kWays);
    int row = 0;
    for (std::size_t way = 0; way < kWays; ++way) {
        // A way that takes the bookie's money is named for what it is.
        auto* heading = boldLabel(kComparedPolicies[way].policy.takeBookie
                                      ? QStringLiteral("%1 (match fixing)").arg(wayName(way))
                                      : wayName(way));
        heading->setAlignment(Qt::AlignCenter);
        // Headings break between words, so the columns stay as narrow as
        // their bars.
        heading->setWordWrap(true);
        const QString plays = QStringLiteral("Played by a simulated player who %1")
                                  .arg(toQString(describePolicy(kComparedPolicies[way].policy)));
        heading->setToolTip(plays);
        heading->setAccessibleName(QStringLiteral("%1: %2").arg(wayName(way), plays));
        grid->addWidget(heading, row, static_cast<int>(way) + 1);
        // Only the way columns stretch, sharing any extra width evenly. The name column keeps its
        // natural width.
        grid->setColumnStretch(static_cast<int>(way) + 1, 1);
        wayHeadings_.push_back(heading);
    }
    ++row;
    // Adds one labelled row, and the member pointer decides whether its bars join each column's
    // levels or its endings. The label is returned so an ending's row name can be hidden together
    // with its bars.
    const auto shareRow = [&](const QString& name, const QString& text,
                              std::vector<QProgressBar*> Column::*bars) {
        auto* label = plainLabel(text);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        for (std::size_t way = 0; way < kWays; ++way) {
            auto* bar = shareBar();
            bar->setObjectName(shareBarName(name, way));
            // The label's buddy is the first way's bar, which ties the row name to a bar for
            // keyboard and screen-reader users.
            if (way == 0)
                label->setBuddy(bar);
            grid->addWidget(bar, row, static_cast<int>(way) + 1);
            (columns_[way].*bars).push_back(bar);
        }
        ++row;
        return label;
    };
    grid->addWidget(boldLabel(QStringLiteral("Reaches")), row++, 0, 1, 1);
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        shareRow(levelBarName(i), toQString(outlookLevelName(static_cast<OutlookLevel>(i))),
                 &Column::levels);
    grid->addWidget(boldLabel(QStringLiteral("Ends")), row++, 0, 1, 1);
    // endingNames_ is filled in OutlookEnding order, because showComparison indexes it by the same
    // i.
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        endingNames_.push_back(shareRow(endingBarName(i),
                                        toQString(outlookEndingName(static_cast<OutlookEnding>(i))),
                                        &Column::endings));

    count_ = plainLabel();
    count_->setObjectName(QLatin1String(kOutlookCount));
    QFont small = font();
    small.setItalic(true);
    policy_ = plainLabel(QStringLiteral("Played by a simulated player who %1")
                             .arg(toQString(describePolicy(kPlaysAndWaitsPolicy))));
    policy_->setObjectName(QLatin1String(kOutlookPolicy));
    policy_->setAccessibleName(policy_->text());
    policy_->setWordWrap(true);
    policy_->setFont(small);
    // Way 0 is described in full by policy_. Every other way is told as its differences from way
    // 0, one line each.
    QStringList others;
    for (std::size_t way = 1; way < kWays; ++way)
        others << QStringLiteral("%1: as %2, but %3.")
                      .arg(wayName(way), wayName(0),
                           toQString(describeDifferences(kComparedPolicies[way].policy)));
    ways_ = plainLabel(others.join(u'\n'));
    ways_->setObjectName(QLatin1String(kOutlookWays));
    ways_->setAccessibleName(ways_->text());
    ways_->setWordWrap(true);
    ways_->setFont(small);
    // The figures stay hidden until the first comparison arrives; until then only the title and
    // any message show.
    figures_->hide();

    // The coach: a goal to pick, and the best way found for it.
    coach_ = new QWidget;
    auto* coachBox = new QVBoxLayout(coach_);
    coachBox->setContentsMargins(0, 0, 0, 0);
    goalBox_ = new QComboBox;
    goalBox_->setObjectName(QLatin1String(kCoachGoal));
    goalBox_->setAccessibleName(QLatin1String(kCoachGoal));
    for (std::size_t i = 0; i < kCoachGoals; ++i)
        goalBox_->addItem(toQString(coachGoalName(static_cast<CoachGoal>(i))));
    goalBox_->setToolTip(QStringLiteral(
        "The coach looks for the way of playing with the best chance of this goal."));
    auto* goalLabel = plainLabel(QStringLiteral("Coach's &goal:"));
    goalLabel->setTextFormat(Qt::AutoText);
    goalLabel->setBuddy(goalBox_);
    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(goalLabel);
    goalRow->addWidget(goalBox_, 1);
    advice_ = plainLabel();
    advice_->setObjectName(QLatin1String(kCoachAdvice));
    advice_->setWordWrap(true);
    advice_->setToolTip(QStringLiteral(
        "The coach tried many ways of playing on simulated careers and confirmed the best few "
        "on other careers. It cannot know the draws your career will meet: this is the best way "
        "found, not a proven best."));
    odds_ = plainLabel();
    odds_->setObjectName(QLatin1String(kCoachOdds));
    odds_->setWordWrap(true);
    coachBox->addWidget(boldLabel(QStringLiteral("Coach")));
    coachBox->addLayout(goalRow);
    coachBox->addWidget(advice_);
    coachBox->addWidget(odds_);
    coach_->hide();
    // activated is emitted only for the player's own choice, so setGoal's call to setCurrentIndex
    // does not set this off again. Only a chosen goal is saved.
    connect(goalBox_, &QComboBox::activated, this, [this](int index) {
        setGoal(static_cast<CoachGoal>(index));
        keepGoal();
    });
    // A saved goal wins. With none saved, or with a name no longer offered, the goal already set
    // stays.
    goal_ = keptGoal().value_or(goal_);
    goalBox_->setCurrentIndex(static_cast<int>(goal_));

    // The figures the whole page wide, a way to a column; under them what
    // the ways are beside what the coach found, so that a laptop's screen
    // shows it all at once.
    auto* notes = new QVBoxLayout;
    notes->addWidget(count_);
    notes->addWidget(policy_);
    notes->addWidget(ways_);
    notes->addStretch(1);
    coachBox->addStretch(1);
    auto* notesAndCoach = new QHBoxLayout;
    notesAndCoach->addLayout(notes, 1);
    notesAndCoach->addWidget(coach_, 1);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(busyText_);
    titleRow->addWidget(busyBar_, 1);
    // From top to bottom: the title with the busy signs, a message, the figures, then the notes
    // beside the coach.
    auto* box = new QVBoxLayout(this);
    box->addLayout(titleRow);
    box->addWidget(message_);
    box->addWidget(figures_);
    box->addLayout(notesAndCoach);
    box->addStretch(1);
    // The notes stay hidden with the figures until showComparison shows them together.
    count_->hide();
    policy_->hide();
    ways_->hide();
}

// Fewer than one career is raised to one. This count is put into every request that estimate
// makes.
void OutlookPanel::setCareers(std::int64_t careers)
{
    careers_ = std::max<std::int64_t>(1, careers);
}

// The goal the player chose last, kept by its name: a goal no longer
// offered is forgotten.
std::optional<CoachGoal> OutlookPanel::keptGoal()
{
    // The saved name is matched against each goal's name, so the choice follows its goal even if
    // the goals change order. A missing setting or an unknown name gives none.
    const QString kept = gameSettings().value(kCoachGoalKey).toString();
    for (std::size_t i = 0; i < kCoachGoals; ++i)
        if (kept == toQString(coachGoalName(static_cast<CoachGoal>(i))))
            return static_cast<CoachGoal>(i);
    return std::nullopt;
}

void OutlookPanel::keepGoal() const
{
    gameSettings().setValue(kCoachGoalKey, toQString(coachGoalName(goal_)));
}

void OutlookPanel::setGoal(CoachGoal goal)
{
    // The box is set first, so it shows the goal even when nothing changes. A new goal restarts
    // the work with the request in flight if there is one, or else the one on show. With neither,
    // the goal waits for the next estimate.
    goalBox_->setCurrentIndex(static_cast<int>(goal));
    if (goal == goal_)
        return;
    goal_ = goal;
    if (runner_.running())
        start(*runner_.running());
    else if (shownRequest_)
        start(*shownRequest_);
}

void OutlookPanel::estimate(OutlookRequest request)
{
    // The request is completed with the career count and the record's seed before it is compared,
    // so it is matched as it would be run. While a run is in flight only that run is compared;
    // otherwise the shown request is, and a match starts nothing.
    request.careers = careers_;
    seedFromRecord(request);
    const std::optional<OutlookRequest>& onItsWay = runner_.running();
    if (onItsWay ? *onItsWay == request : shownRequest_ == request)
        return;
    start(request);
}

void OutlookPanel::showInPlayOnly()
{
    // showMessage forgets what was shown, so the next estimate starts a run even for a request
    // that was shown before.
    cancel();
    showMessage(QStringLiteral("The outlook is worked out for the career in play only."));
}

void OutlookPanel::cancel()
{
    runner_.cancel();
    setBusy(false);
}

void OutlookPanel::start(const OutlookRequest& request)
{
    // Busy throughout: the figures are not enabled between the old run and
    // the new one, which would tell every bar and a screen reader twice.
    setBusy(true, QStringLiteral("Working out the odds%1").arg(QChar(0x2026)));
    // When the runner refuses the request, the busy signs go and the panel says the outlook
    // failed, forgetting everything shown before.
    if (!runner_.start(request, goal_)) {
        // Nothing could take it: said on the panel, the game untouched.
        setBusy(false);
        showMessage(QLatin1String(kOutlookFailed));
    }
}

void OutlookPanel::compared(const OutlookRequest& request, const Comparison& comparison)
{
    shownRequest_ = request;
    shownComparison_ = comparison;
    // shown_ is the first way's outlook. Any advice from an earlier run is dropped, because the
    // coach is now looking again for this request.
    shown_ = comparison.ways.front().outlook;
    shownAdvice_.reset();
    showComparison(comparison, request.record.level);
    // The coach goes on looking; the figures are final.
    setBusy(true, QStringLiteral("Looking for the best way%1").arg(QChar(0x2026)));
    // setBusy(true) has just disabled the figures. They are enabled again because they are final,
    // and only the coach is still at work.
    figures_->setEnabled(true);
    advice_->setText(QStringLiteral("Looking for the best way to %1%2")
                         .arg(lowerFirst(toQString(coachGoalName(goal_))), QChar(0x2026)));
    advice_->setAccessibleName(advice_->text());
    // The odds line stays empty and hidden until advised shows the coach's figures.
    odds_->clear();
    odds_->setAccessibleName({});
    odds_->hide();
    emit outlookShown();
}

void OutlookPanel::advised(const CoachAdvice& advice)
{
    setBusy(false);
    shownAdvice_ = advice;
    showAdvice(advice);
    emit adviceShown();
}

void OutlookPanel::failed(OutlookStage stage)
{
    setBusy(false);
    switch (stage) {
    // showMessage hides the figures and forgets the request, comparison and advice that were
    // shown.
    case OutlookStage::Ways: showMessage(QLatin1String(kOutlookFailed)); break;
    case OutlookStage::Coach:
        // The figures stand; only the advice is missing.
        advice_->setText(QStringLiteral("The coach could not work out a better way."));
        advice_->setAccessibleName(advice_->text());
        break;
    }
}

void OutlookPanel::showComparison(const Comparison& comparison, std::int16_t levelHeld)
{
    // The career count is taken from the first way and used in every bar's sentence and in the
    // count line.
    const std::int64_t careers = comparison.ways.front().outlook.careers;
    // Ways beyond the columns built, and columns without a way, are left untouched.
    for (std::size_t way = 0; way < comparison.ways.size() && way < kWays; ++way) {
        const Outlook& outlook = comparison.ways[way].outlook;
        for (std::size_t i = 0; i < kOutlookLevels; ++i) {
            const QString level = toQString(outlookLevelName(static_cast<OutlookLevel>(i)));
            const QString row = QStringLiteral("Reaches %1").arg(level);
            // The last level is the captaincy, worded as becoming captain. The others read as
            // reaching the level, named in lower case.
            const QString what = i + 1 == kOutlookLevels
                ? QStringLiteral("becomes captain")
                : QStringLiteral("reaches the %1").arg(level.toLower());
            if (outlookLevelHeld(levelHeld, i))
                showReached(columns_[way].levels[i], row, way,
                            i + 1 == kOutlookLevels
                                ? QStringLiteral("the captaincy")
                                : QStringLiteral("the %1").arg(level.toLower()));
            else
                showShare(columns_[way].levels[i], row, way, what, outlook.reached[i], careers);
        }
        for (std::size_t i = 0; i < kOutlookEndings; ++i) {
            const QString ending = toQString(outlookEndingName(static_cast<OutlookEnding>(i)));
            showShare(columns_[way].endings[i], QStringLiteral("Ends %1").arg(ending), way,
                      QStringLiteral("ends the career with \u201c%1\u201d").arg(ending),
                      outlook.endings[i], careers);
        }
    }
    // The rare endings show only when some career of some way ended so.
    for (std::size_t i = 0; i < kOutlookEndings; ++i) {
        // Endings before kFirstRareEnding always show. From there on a row shows only when some
        // way counted at least one career ending that way, and it hides again when a later
        // comparison has none.
        bool any = i < kFirstRareEnding;
        for (const WayOutlook& way : comparison.ways)
            any = any || way.outlook.endings[i].count > 0;
        endingNames_[i]->setVisible(any);
        for (Column& column : columns_)
            column.endings[i]->setVisible(any);
    }
    // Singular for one career, so the line reads 1 career but 20,000 careers.
    count_->setText(QStringLiteral("%1 %2 simulated for each way")
                        .arg(wholeText(careers),
                             careers == 1 ? QStringLiteral("career") : QStringLiteral("careers")));
    count_->setAccessibleName(count_->text());
    message_->hide();
    figures_->show();
    count_->show();
    policy_->show();
    ways_->show();
    coach_->show();
}

void OutlookPanel::showAdvice(const CoachAdvice& advice)
{
    const QString goal = toQString(coachGoalName(advice.goal));
    const QString waiting = goalFigureText(advice.playsAndWaitsFigure, advice.goal);
    // When the best way beats plays-and-waits beyond chance, it is named and its figure comes
    // first. Otherwise plays-and-waits comes first and the best way found second.
    if (advice.beatsPlaysAndWaits) {
        advice_->setText(
            QStringLiteral("Best way found: %1").arg(toQString(policySentence(advice.best))));
        odds_->setText(
            QStringLiteral("%1: %2 this way, against %3 for the player who plays and waits.")
                .arg(goal, goalFigureText(advice.bestFigure, advice.goal), waiting));
    } else {
        advice_->setText(QStringLiteral(
            "No way found beats the player who plays and waits beyond chance at this goal."));
        odds_->setText(
            QStringLiteral("%1: %2 for the player who plays and waits; %3 for the best way found.")
                .arg(goal, waiting, goalFigureText(advice.bestFigure, advice.goal)));
    }
    advice_->setAccessibleName(advice_->text());
    odds_->setAccessibleName(odds_->text());
    // The odds line that compared hid shows again now that there are figures for it.
    odds_->show();
}

void OutlookPanel::showMessage(const QString& text)
{
    // Replaces everything below the title with the message and drops all that was shown, so no
    // later goal change or estimate reuses it.
    message_->setText(text);
    message_->setAccessibleName(text);
    message_->show();
    figures_->hide();
    count_->hide();
    policy_->hide();
    ways_->hide();
    coach_->hide();
    shown_.reset();
    shownRequest_.reset();
    shownComparison_.reset();
    shownAdvice_.reset();
}

void OutlookPanel::setBusy(bool busy, const QString& what)
{
    // Called with no text when the work is done, so the busy text is cleared as well as hidden.
    busyText_->setText(what);
    busyText_->setVisible(busy);
    busyBar_->setVisible(busy);
    // Figures for an older record stay in sight, greyed, until new ones come.
    figures_->setEnabled(!busy);
}

}  // namespace battenley::ui
