// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/shared/text.h"

namespace battenley::ui {
namespace {

std::optional<QString> runFileDialog(const FileDialogSpec& spec, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), spec.title, spec.folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Saving over a file replaces it without a question, as it always has.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(spec.filters.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(spec.defaultSuffix);
    dialog.selectFile(spec.proposedName);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog's own result tells a cancel; a chosen name is a full path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

Answer QtDialogs::message(const Message& message)
{
    QMessageBox box(message.icon == Icon::Information ? QMessageBox::Information
                                                      : QMessageBox::NoIcon,
                    toQString(message.title), toQString(message.prompt.text()),
                    message.buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                         : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(message.buttons == Buttons::OkCancel ? QMessageBox::Cancel
                                                             : QMessageBox::Ok);
    return box.exec() == QMessageBox::Cancel ? Answer::Cancel : Answer::Ok;
}

std::optional<QString> QtDialogs::openFileName(const FileDialogSpec& spec)
{
    return runFileDialog(spec, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogSpec& spec)
{
    return runFileDialog(spec, QFileDialog::AcceptSave);
}

}  // namespace battenley::ui
