// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/career_history.h"

#include <QStandardPaths>

#include "ui/shared/career_in_play.h"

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

CareerId CareerHistory::placeOf(CareerInPlay& career)
{
    if (career.place() != CareerId::None || !unrecorded_ || !career.inPlay())
        return career.place();
    const Start& start = *unrecorded_;
    const CareerId id = start.loadedDigest.isEmpty()
        ? store().beginCareer(start.home, start.record)
        : store().continueSavedGame(start.home, start.record, start.loadedDigest).id;
    if (id != CareerId::None) {
        career.setPlace(id);
        unrecorded_.reset();
    }
    return career.place();
}

void CareerHistory::started(CareerInPlay& career, CareerId id, Start start)
{
    career.setPlace(id);
    if (id == CareerId::None && store().keeping())
        unrecorded_ = std::move(start);
    else
        unrecorded_.reset();
}

template <class Write>
void CareerHistory::forCareer(CareerInPlay& career, Write&& write)
{
    const CareerId place = placeOf(career);
    if (place == CareerId::None)
        return;
    write(store(), place);
    if (recorded_)
        recorded_();
}

void CareerHistory::careerBegun(CareerInPlay& career)
{
    started(career, store().beginCareer(career.home(), career.record()),
            {career.home(), career.record(), {}});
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

void CareerHistory::bookieAnswered(CareerId career, const CareerRecord& after,
                                   MatchEvents::Bookie answer, PressEnd end)
{
    if (career == CareerId::None)
        return;
    store().recordBookieAnswer(career, after, answer, end);
    if (recorded_)
        recorded_();
}

void CareerHistory::practised(CareerInPlay& career, int option)
{
    forCareer(career, [&](history::HistoryStore& store, CareerId id) {
        store.recordPractice(id, option, career.record());
    });
}

void CareerHistory::batBought(CareerInPlay& career)
{
    forCareer(career, [&](history::HistoryStore& store, CareerId id) {
        store.recordBatPurchase(id, career.record());
    });
}

void CareerHistory::saved(CareerInPlay& career, const QByteArray& sha256)
{
    forCareer(career,
              [&](history::HistoryStore& store, CareerId id) { store.recordSave(id, sha256); });
}

void CareerHistory::loaded(CareerInPlay& career, const QByteArray& sha256)
{
    started(career, store().continueSavedGame(career.home(), career.record(), sha256).id,
            {career.home(), career.record(), sha256});
    if (recorded_)
        recorded_();
}

void CareerHistory::resumed(CareerInPlay& career, CareerId id)
{
    career.setPlace(id);
    unrecorded_.reset();
}

void CareerHistory::left(CareerInPlay& career)
{
    const CareerId leaving = placeOf(career);
    // Gone from play before anyone hears of it.
    career.setPlace(CareerId::None);
    unrecorded_.reset();
    if (leaving == CareerId::None)
        return;
    store().endCareer(leaving, history::Ending::Left, career.record());
    if (recorded_)
        recorded_();
}

}  // namespace battenley::ui
