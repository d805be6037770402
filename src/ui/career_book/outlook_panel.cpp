// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/outlook_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "outlook/honest_player.h"
#include "ui/shared/text.h"

namespace battenley::ui {

using namespace career_book;

std::atomic<int> OutlookPanel::liveWorkers_{0};

namespace {

const char* const kLevelNames[kOutlookLevels] = {"City", "State", "International", "Captain"};
// By OutlookEnding. The last two show only when some career ended that way.
const char* const kEndingNames[kOutlookEndings] = {
    "Game over", "Skill exhausted", "Fired",     "Found guilty",
    "Retired",   "Still playing",   "Broken off"};
constexpr std::size_t kFirstRareEnding = static_cast<std::size_t>(OutlookEnding::StillPlaying);
constexpr int kBarSteps = 1000;

bool sameRequest(const OutlookRequest& a, const OutlookRequest& b)
{
    return a.record == b.record && a.home == b.home
        && a.thousandRunBonusGiven == b.thousandRunBonusGiven && a.careers == b.careers
        && a.seed == b.seed && a.matchCap == b.matchCap;
}

QString wholeText(std::int64_t n)
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(static_cast<qlonglong>(n));
}

QLabel* plainLabel(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QProgressBar* shareBar()
{
    auto* bar = new QProgressBar;
    bar->setRange(0, kBarSteps);
    bar->setTextVisible(true);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setMinimumWidth(90);
    return bar;
}

void showShare(QProgressBar* bar, const QString& name, const Probability& share,
               std::int64_t careers)
{
    const QString percent = percentText(share.estimate);
    bar->setValue(static_cast<int>(std::lround(share.estimate * kBarSteps)));
    bar->setFormat(percent);
    bar->setAccessibleName(QStringLiteral("%1: %2").arg(name, percent));
    bar->setAccessibleDescription(QStringLiteral("%1 in %2 of %3 careers (95% interval %4 to %5).")
                                      .arg(name, percent, wholeText(careers),
                                           percentText(share.low), percentText(share.high)));
    bar->setToolTip(bar->accessibleDescription());
}

}  // namespace

namespace career_book {

std::uint64_t outlookSeed(const CareerRecord& record)
{
    // splitmix64 over what a match always changes.
    std::uint64_t x =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.matches.count())) << 32)
        ^ static_cast<std::uint32_t>(record.totalRuns.count())
        ^ (static_cast<std::uint64_t>(record.level) << 60);
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

QString percentText(double share) { return QString::number(share * 100, 'f', 1) + u'%'; }

}  // namespace career_book

OutlookPanel::OutlookPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QLatin1String(kOutlookPanel));
    setAccessibleName(QLatin1String(kOutlookPanel));
    setFrameShape(QFrame::StyledPanel);

    auto* title = plainLabel(QLatin1String(kOutlookPanel));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);

    busyText_ = plainLabel(QStringLiteral("Working out the odds%1").arg(QChar(0x2026)));
    busyText_->setObjectName(QLatin1String(kOutlookBusy));
    busyBar_ = new QProgressBar;
    busyBar_->setRange(0, 0);  // no end known: it moves to and fro
    busyBar_->setTextVisible(false);
    busyBar_->setMaximumHeight(busyText_->sizeHint().height());
    busyBar_->setAccessibleName(QLatin1String(kOutlookBusy));
    busyText_->hide();
    busyBar_->hide();

    message_ = plainLabel();
    message_->setObjectName(QLatin1String(kOutlookMessage));
    message_->setWordWrap(true);
    message_->hide();

    figures_ = new QWidget;
    auto* grid = new QGridLayout(figures_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto heading = [&](const QString& text) {
        auto* label = plainLabel(text);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    const auto shareRow = [&](const char* name, std::vector<QLabel*>& names,
                              std::vector<QProgressBar*>& bars) {
        auto* label = plainLabel(QLatin1String(name));
        auto* bar = shareBar();
        bar->setObjectName(QLatin1String(name));
        label->setBuddy(bar);
        grid->addWidget(label, row, 0);
        grid->addWidget(bar, row++, 1);
        names.push_back(label);
        bars.push_back(bar);
    };
    heading(QStringLiteral("Reaches"));
    for (const char* name : kLevelNames)
        shareRow(name, levelNames_, levelBars_);
    heading(QStringLiteral("Ends"));
    for (const char* name : kEndingNames)
        shareRow(name, endingNames_, endingBars_);

    count_ = plainLabel();
    count_->setObjectName(QLatin1String(kOutlookCount));
    policy_ = plainLabel(toQString(HonestPlayer::kDescription));
    policy_->setObjectName(QLatin1String(kOutlookPolicy));
    policy_->setAccessibleName(QLatin1String(kOutlookPolicy));
    policy_->setWordWrap(true);
    QFont small = policy_->font();
    small.setItalic(true);
    policy_->setFont(small);
    figures_->hide();

    auto* busyRow = new QHBoxLayout;
    busyRow->addWidget(busyText_);
    busyRow->addWidget(busyBar_, 1);
    auto* box = new QVBoxLayout(this);
    box->addWidget(title);
    box->addLayout(busyRow);
    box->addWidget(message_);
    box->addWidget(figures_);
    box->addWidget(count_);
    box->addWidget(policy_);
    box->addStretch(1);
    count_->hide();
    policy_->hide();
}

OutlookPanel::~OutlookPanel()
{
    // Every worker is asked first, so they all stop together; each is then
    // joined as jobs_ goes. A result one of them posted dies with the panel.
    for (Job& job : jobs_)
        job.thread.request_stop();
    jobs_.clear();
}

void OutlookPanel::setCareers(std::int64_t careers)
{
    careers_ = std::max<std::int64_t>(1, careers);
}

void OutlookPanel::estimate(OutlookRequest request)
{
    request.careers = careers_;
    request.seed = outlookSeed(request.record);
    if (running_ && sameRequest(*running_, request))
        return;
    if (!running_ && shownRequest_ && sameRequest(*shownRequest_, request))
        return;
    start(request);
}

void OutlookPanel::showInPlayOnly()
{
    cancel();
    showMessage(QStringLiteral("The outlook is worked out for the career in play only."));
}

void OutlookPanel::cancel()
{
    ++generation_;  // whatever is on its way is stale now
    for (Job& job : jobs_)
        job.thread.request_stop();
    running_.reset();
    setBusy(false);
}

void OutlookPanel::start(const OutlookRequest& request)
{
    cancel();
    const std::uint64_t generation = generation_;
    running_ = request;
    setBusy(true);
    ++liveWorkers_;
    jobs_.push_back({generation, std::jthread([this, generation, request](std::stop_token stop) {
                         std::optional<Outlook> outlook;
                         try {
                             const HonestPlayer player;
                             outlook = simulateOutlook(request, player, stop);
                         } catch (...) {
                             // Said on the panel; the game itself is untouched.
                         }
                         // Queued: handled on the window's thread, or dropped unseen
                         // when the panel goes first (it joins this thread before then).
                         QMetaObject::invokeMethod(
                             this, [this, generation, outlook] { finished(generation, outlook); },
                             Qt::QueuedConnection);
                         --liveWorkers_;
                     })});
}

void OutlookPanel::finished(std::uint64_t generation, const std::optional<Outlook>& outlook)
{
    // The worker has nothing left to do but return.
    const auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                  [&](const Job& j) { return j.generation == generation; });
    if (job != jobs_.end())
        jobs_.erase(job);
    if (generation != generation_ || (outlook && outlook->cancelled)) {
        ++dropped_;
        return;
    }
    const OutlookRequest request = *running_;
    running_.reset();
    setBusy(false);
    if (!outlook) {
        showMessage(QStringLiteral("The outlook could not be worked out."));
        return;
    }
    shownRequest_ = request;
    shown_ = *outlook;
    showOutlook(*outlook);
    emit outlookShown();
}

void OutlookPanel::showOutlook(const Outlook& outlook)
{
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        showShare(levelBars_[i], QStringLiteral("Reaches %1").arg(QLatin1String(kLevelNames[i])),
                  outlook.reached[i], outlook.careers);
    for (std::size_t i = 0; i < kOutlookEndings; ++i) {
        const Probability& share = outlook.endings[i];
        showShare(endingBars_[i], QStringLiteral("Ends %1").arg(QLatin1String(kEndingNames[i])),
                  share, outlook.careers);
        const bool shownRow = i < kFirstRareEnding || share.count > 0;
        endingNames_[i]->setVisible(shownRow);
        endingBars_[i]->setVisible(shownRow);
    }
    count_->setText(
        QStringLiteral("%1 %2 simulated")
            .arg(wholeText(outlook.careers),
                 outlook.careers == 1 ? QStringLiteral("career") : QStringLiteral("careers")));
    count_->setAccessibleName(count_->text());
    message_->hide();
    figures_->show();
    count_->show();
    policy_->show();
}

void OutlookPanel::showMessage(const QString& text)
{
    message_->setText(text);
    message_->setAccessibleName(text);
    message_->show();
    figures_->hide();
    count_->hide();
    policy_->hide();
    shown_.reset();
    shownRequest_.reset();
}

void OutlookPanel::setBusy(bool busy)
{
    busyText_->setVisible(busy);
    busyBar_->setVisible(busy);
    // Figures for an older record stay in sight, greyed, until new ones come.
    figures_->setEnabled(!busy);
}

}  // namespace battenley::ui
