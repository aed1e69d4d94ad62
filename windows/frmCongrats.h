// The winner window: the trophy engraved with the winner's name, a sound, and Continue, which
// asks whether to play again.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class frmCongrats : public QDialog {
  Q_OBJECT
 public:
  explicit frmCongrats(QWidget* table);

  QLabel* WinnerLabel() const { return lblWinner_; }
  QPushButton* ContinueButton() const { return cmdOK_; }
  void cmdOK_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Activate();
  QWidget* table_;
  QLabel* lblWinner_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  bool activated_ = false;
  bool done_ = false;
};
