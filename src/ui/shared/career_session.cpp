// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/career_session.h"

#include <QTimer>

#include "career/spending.h"
#include "core/checked.h"

namespace battenley::ui {

using history::CareerId;

// The press's keeper for the career at one place in the history: a match is
// kept as soon as it is drawn, so closing the game while its boxes are up
// never plays it again.
class CareerSession::Keeper final : public MatchKeeper {
public:
    Keeper(CareerSession& session, CareerId place) : session_(session), place_(place) { }
    void matchDrawn(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        if (place_ == CareerId::None)
            return;
        session_.history_.store().recordMatch(place_, after, events, end);
        session_.tell();
    }
    void bookieAnswered(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        if (place_ == CareerId::None)
            return;
        session_.history_.store().recordBookieAnswer(place_, after, events.bookie, end);
        session_.tell();
    }

private:
    CareerSession& session_;
    CareerId place_;
};

CareerSession::CareerSession(QString historyPath, std::function<void(const char*)> refused)
    : history_(std::move(historyPath)), refused_(std::move(refused))
{
}

CareerSession::~CareerSession() = default;

void CareerSession::tell()
{
    if (pressing_)
        recordedInPress_ = true;
    else
        emit recorded();
}

CareerId CareerSession::placeOf()
{
    if (career_.place() != CareerId::None || !unrecorded_ || !career_.inPlay())
        return career_.place();
    const Start& start = *unrecorded_;
    history::HistoryStore& store = history_.store();
    const CareerId id = start.loadedDigest.isEmpty()
        ? store.beginCareer(start.home, start.record)
        : store.continueSavedGame(start.home, start.record, start.loadedDigest).id;
    if (id != CareerId::None) {
        career_.setPlace(id);
        unrecorded_.reset();
    }
    return career_.place();
}

void CareerSession::started(CareerId id, Start start)
{
    career_.setPlace(id);
    if (id == CareerId::None && history_.store().keeping())
        unrecorded_ = std::move(start);
    else
        unrecorded_.reset();
    tell();
}

template <class Write>
void CareerSession::forCareer(Write&& write)
{
    const CareerId place = placeOf();
    if (place == CareerId::None)
        return;
    write(history_.store(), place);
    tell();
}

void CareerSession::nameChosen(const std::string& name)
{
    career_.change([&](CareerRecord& record) { record.playerName = name; });
}

void CareerSession::clubAccepted(const std::string& club, const HomeDetails& home)
{
    career_.change([&](CareerRecord& record) { record.teamName = club; });
    career_.setHome(home);
    started(history_.store().beginCareer(career_.home(), career_.record()),
            {career_.home(), career_.record(), {}});
}

void CareerSession::practise(int option, const std::function<void()>& announce)
{
    if (!career_.inPlay())
        return;
    CareerRecord practised = career_.record();
    battenley::practise(practised, option);
    announce();
    career_.change([&](CareerRecord& record) {
        record.skill = practised.skill;
        record.balance = practised.balance;
    });
    forCareer([&](history::HistoryStore& store, CareerId id) {
        store.recordPractice(id, option, career_.record());
    });
}

void CareerSession::buyBat()
{
    if (!career_.inPlay())
        return;
    career_.change(battenley::buyBat);
    forCareer([&](history::HistoryStore& store, CareerId id) {
        store.recordBatPurchase(id, career_.record());
    });
}

void CareerSession::playMatch(RandomSource& random, PlayerView& view)
{
    press(&playNextMatch, random, view);
}

void CareerSession::answerBookieOffer(RandomSource& random, PlayerView& view)
{
    press(&battenley::answerBookieOffer, random, view);
}

void CareerSession::press(Press play, RandomSource& random, PlayerView& view)
{
    if (!career_.inPlay())
        return;
    // The details of the accepted offer (or the loaded game) name the teams
    // of a promotion.
    const HomeDetails home = career_.home();
    // An ending closes the statistics screen, and with it the career in play:
    // what the press keeps is the career's that was in play when it began.
    Keeper keeper(*this, placeOf());
    PressContext context{random, view, home, career_.run(), &keeper};
    pressing_ = true;
    recordedInPress_ = false;
    try {
        play(career_.record(), context);
    } catch (const CareerDataError& error) {
        refused_(error.what());
    }
    pressing_ = false;
    if (career_.inPlay())
        career_.showChanges();
    if (recordedInPress_)
        emit recorded();
}

std::optional<QString>
CareerSession::save(const std::function<std::optional<QString>(const QByteArray&)>& write)
{
    const std::string bytes = writeSavedGame(SavedGame{career_.record(), career_.home()});
    const auto whole = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QByteArray digest = history::HistoryStore::digestOf(bytes);
    forCareer([&](history::HistoryStore& store, CareerId id) { store.recordSave(id, digest); });
    return write(whole);
}

void CareerSession::load(const SavedGame& saved, const QByteArray& sha256)
{
    career_.load(saved.home, saved.record);
    started(history_.store().continueSavedGame(career_.home(), career_.record(), sha256).id,
            {career_.home(), career_.record(), sha256});
}

std::variant<CareerSession::Resumed, LoadRefusal>
CareerSession::resume(CareerId id, const std::function<void(const SavedGame&)>& makeRoom)
{
    history::HistoryStore& store = history_.store();
    // The chosen career is claimed before the one in play is left: should
    // the claim fail (the file busy or gone, another copy quicker), the
    // player keeps the career and screens they had.
    const std::optional<std::string> bytes = store.resumeCareer(id);
    if (!bytes)
        return LoadRefusal{store.problem().toStdString()};
    // Read as the file "Save Game" would have written at that step; the
    // store has read them once already.
    auto read = readSavedGame(*bytes);
    if (LoadRefusal* refusal = std::get_if<LoadRefusal>(&read))
        return std::move(*refusal);
    const SavedGame& saved = std::get<SavedGame>(read);
    if (career_.inPlay())
        leave();
    makeRoom(saved);
    career_.load(saved.home, saved.record);
    career_.setPlace(id);
    unrecorded_.reset();
    QTimer::singleShot(0, this, [this] { emit recorded(); });
    return Resumed{store.bookieWaiting(id)};
}

void CareerSession::leave()
{
    const CareerId leaving = placeOf();
    // Gone from play before anyone hears of it.
    career_.setPlace(CareerId::None);
    unrecorded_.reset();
    if (leaving == CareerId::None)
        return;
    history_.store().endCareer(leaving, history::Ending::Left, career_.record());
    tell();
}

}  // namespace battenley::ui
