#include "platform/Boxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {
QtBoxService qtBoxes;
BoxService* current = &qtBoxes;
constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// A box is read by its text: a screen reader says the text where it would say the title first.
// The title on the screen stays as it is.
QMessageBox* ReadByText(QMessageBox* box) {
  box->setAccessibleName(box->text());
  return box;
}
}  // namespace

QString BoxTitle(const QString& title) {
  return title.isEmpty() ? QStringLiteral("BriskFarkle") : title;
}

BoxService& Boxes() { return *current; }
void SetBoxes(BoxService* service) { current = service ? service : &qtBoxes; }

void QtBoxService::Message(const QString& text, const QString& title) {
  QPointer<QMessageBox> box = ReadByText(new QMessageBox(
      QMessageBox::NoIcon, BoxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow()));
  box->exec();
  delete box;
}

bool QtBoxService::Question(const QString& text, const QString& title) {
  QPointer<QMessageBox> box =
      ReadByText(new QMessageBox(QMessageBox::Question, BoxTitle(title), text,
                                 QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow()));
  const int answer = box->exec();
  delete box;
  return answer == QMessageBox::Yes;
}

bool QtBoxService::MessageWithButton(const QString& text, const QString& button,
                                     const QString& title) {
  QPointer<QMessageBox> box = ReadByText(new QMessageBox(
      QMessageBox::NoIcon, BoxTitle(title), text, QMessageBox::Ok, QApplication::activeWindow()));
  QPushButton* extra = box->addButton(button, QMessageBox::ActionRole);
  box->setDefaultButton(QMessageBox::Ok);
  box->setTextInteractionFlags(kSelectable);
  box->exec();
  const bool pressed = box && box->clickedButton() == extra;
  delete box;
  return pressed;
}

void QtBoxService::Notice(const QString& text, const QString& title) {
  auto* box =
      ReadByText(new QMessageBox(QMessageBox::NoIcon, BoxTitle(title), text, QMessageBox::Ok));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->setTextInteractionFlags(kSelectable);
  // A window of its own, so that closing a dialog does not take it along; it stands over the
  // window in use, and over a modal dialog it is a window of that dialog's, which takes input.
  QWidget* over = QApplication::activeModalWidget();
  if (!over) over = QApplication::activeWindow();
  if (over && over->windowHandle()) {
    box->winId();
    box->windowHandle()->setTransientParent(over->windowHandle());
  }
  box->show();
}

std::optional<QString> QtBoxService::Input(const QString& prompt, const QString& answer,
                                           const QString& title) {
  QPointer<QInputDialog> box = new QInputDialog(QApplication::activeWindow());
  box->setWindowTitle(BoxTitle(title));
  box->setLabelText(prompt);
  box->setTextValue(answer);
  const bool ok = box->exec() == QDialog::Accepted;
  // The parent window may have been closed while the box was open, taking the box with it.
  std::optional<QString> result;
  if (box && ok) result = box->textValue();
  delete box;
  return result;
}
