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

template <class Write>
void CareerHistory::forCurrent(Write&& write)
{
    if (current_ == CareerId::None)
        return;
    write(store(), current_);
    if (recorded_)
        recorded_();
}

void CareerHistory::careerBegun(const HomeDetails& home, const CareerRecord& record)
{
    current_ = store().beginCareer(home, record);
    if (recorded_)
        recorded_();
}

void CareerHistory::matchPlayed(CareerId career, const CareerRecord& after,
                                const MatchEvents& events, PressEnd end)
{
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
    current_ = store().continueSavedGame(home, record, sha256).id;
    if (recorded_)
        recorded_();
}

void CareerHistory::left(const CareerRecord& record)
{
    const CareerId leaving = current_;
    // Gone from play before anyone hears of it.
    current_ = CareerId::None;
    if (leaving == CareerId::None)
        return;
    store().endCareer(leaving, history::Ending::Left, record);
    if (recorded_)
        recorded_();
}

}  // namespace battenley::ui
