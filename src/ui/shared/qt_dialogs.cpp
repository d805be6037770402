// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "ui/shared/text.h"

namespace battenley::ui {
namespace {

// The game's window a box comes over. Once the box is answered that window
// is active and in front again, even if the player clicked another (the
// Career Book) while the box was up.
class BoxOwner {
public:
    BoxOwner() : window_(QApplication::activeWindow()) { }
    ~BoxOwner()
    {
        if (window_ && window_->isVisible()) {
            window_->raise();
            window_->activateWindow();
        }
    }
    BoxOwner(const BoxOwner&) = delete;
    BoxOwner& operator=(const BoxOwner&) = delete;

    QWidget* window() const { return window_.data(); }

private:
    QPointer<QWidget> window_;
};

// A message box whose frame is centred on a point once its size is known:
// QMessageBox settles its size as it is shown.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    std::optional<QPoint> centre;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!centre)
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(*centre);
        move(frame.topLeft());
    }
};

std::optional<QString> runFileDialog(const FileDialogSpec& spec, QFileDialog::AcceptMode mode)
{
    const BoxOwner owner;
    QFileDialog dialog(owner.window(), spec.title, spec.folder);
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
    const BoxOwner owner;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton byDefault = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (message.buttons) {
    case Buttons::Ok: break;
    case Buttons::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        byDefault = QMessageBox::Yes;
        escape = QMessageBox::No;
        break;
    }
    CentredBox box(
        message.icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        toQString(message.title), toQString(message.prompt.text()), buttons, owner.window());
    box.centre = boxCentre();
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(byDefault);
    box.setEscapeButton(escape);
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
    }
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
