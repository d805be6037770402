// SPDX-License-Identifier: GPL-3.0-or-later
// The store's face: its parts are opening.cpp, recording*.cpp, resuming.cpp
// and reading.cpp, around the connection in store_impl.h.
#include "history/history_store.h"

#include <QCryptographicHash>

#include "history/store_impl.h"

namespace battenley::history {

HistoryStore::HistoryStore(const QString& path, Clock clock)
    : impl_(std::make_unique<Impl>(path, std::move(clock)))
{
    impl_->open();
}

HistoryStore::~HistoryStore() = default;

bool HistoryStore::keeping() const { return impl_->keeping; }

QString HistoryStore::problem() const { return impl_->problem; }

QString HistoryStore::notice() const { return impl_->notice; }

void HistoryStore::acknowledgeNotice() { impl_->notice.clear(); }
QByteArray HistoryStore::digestOf(std::string_view savedGameBytes)
{
    return QCryptographicHash::hash(
        QByteArrayView(savedGameBytes.data(), static_cast<qsizetype>(savedGameBytes.size())),
        QCryptographicHash::Sha256);
}

}  // namespace battenley::history