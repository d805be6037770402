// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/career_history.h"

#include <QStandardPaths>

namespace battenley::ui {

using history::CareerId;

QString CareerHistory::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/careers.sqlite");
}

CareerHistory::CareerHistory(QString path, std::function<void()> recorded)
    : path_(std::move(path)), recorded_(std::move(recorded))
{
}

CareerHistory::~CareerHistory() = default;

// Repeated calls do nothing, so careers an earlier run left open are marked left only once per
// run, and before any new career's events are written.
void CareerHistory::open()
{
    if (store_)
        return;
    store_ = std::make_unique<history::HistoryStore>(path_);
    store_->markOpenCareersLeft();
}

history::HistoryStore& CareerHistory::store()
{
    open();
    return *store_;
}

// Retries a start the store did not take: beginCareer for a new career, continueSavedGame with the
// digest for a loaded one. On success the pending start is dropped; on failure it stays and is
// tried again before the next event.
CareerId CareerHistory::careerInPlay()
{
    if (current_ != CareerId::None || !unrecorded_)
        return current_;
    const Start& start = *unrecorded_;
    current_ = start.loadedDigest.isEmpty()
        ? store().beginCareer(start.home, start.record)
        : store().continueSavedGame(start.home, start.record, start.loadedDigest).id;
    if (current_ != CareerId::None)
        unrecorded_.reset();
    return current_;
}

// A start is kept pending only when the store failed to take it and keeps history; a store that
// keeps none leaves nothing pending, so every later call finds no career and does nothing.
void CareerHistory::started(CareerId id, Start start)
{
    current_ = id;
    if (id == CareerId::None && store().keeping())
        unrecorded_ = std::move(start);
    else
        unrecorded_.reset();
}

template <class Write>
void CareerHistory::forCurrent(Write&& write)
{
    if (careerInPlay() == CareerId::None)
        return;
    write(store(), current_);
    if (recorded_)
        recorded_();
}

void CareerHistory::careerBegun(const HomeDetails& home, const CareerRecord& record)
{
    // recorded_ runs even when beginCareer returned none, since the start was still asked of the
    // store.
    started(store().beginCareer(home, record), {home, record, {}});
    if (recorded_)
        recorded_();
}

// A given id is used as passed, even if current_ has since been cleared. None with a career
// already current writes nothing.
void CareerHistory::matchPlayed(CareerId career, const CareerRecord& after,
                                const MatchEvents& events, PressEnd end)
{
    // A career whose start is still to be recorded was in play.
    if (career == CareerId::None && current_ == CareerId::None)
        career = careerInPlay();
    if (career == CareerId::None)
        return;
    store().recordMatch(career, after, events, end);
    if (recorded_)
        recorded_();
}

void CareerHistory::practised(int option, const CareerRecord& after)
{
    forCurrent([&](history::HistoryStore& store, CareerId id) {
        store.recordPractice(id, option, after);
    });
}

void CareerHistory::batBought(const CareerRecord& after)
{
    forCurrent(
        [&](history::HistoryStore& store, CareerId id) { store.recordBatPurchase(id, after); });
}

void CareerHistory::saved(const QByteArray& sha256)
{
    forCurrent([&](history::HistoryStore& store, CareerId id) { store.recordSave(id, sha256); });
}

void CareerHistory::loaded(const HomeDetails& home, const CareerRecord& record,
                           const QByteArray& sha256)
{
    started(store().continueSavedGame(home, record, sha256).id, {home, record, sha256});
    if (recorded_)
        recorded_();
}

void CareerHistory::left(const CareerRecord& record)
{
    // The pending start is retried first so that even a career whose start failed until now gets
    // its ending written.
    const CareerId leaving = careerInPlay();
    // Gone from play before anyone hears of it.
    current_ = CareerId::None;
    // Both are cleared before the store write and recorded_, so any listener run by recorded_ sees
    // no career in play.
    unrecorded_.reset();
    if (leaving == CareerId::None)
        return;
    store().endCareer(leaving, history::Ending::Left, record);
    if (recorded_)
        recorded_();
}

}  // namespace battenley::ui
