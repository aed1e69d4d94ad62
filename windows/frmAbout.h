// The about box: the program and its maker, links to the maker's web site and support address,
// the licence, the system information program, and two die pictures that click (and, with the Up
// arrow held, tell a joke).
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/Registry.h"

class DiePicture;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* table);

  // The client area: the outer width less the side borders; tall enough for the lowest controls.
  static constexpr int kClientWidth = 4800;
  static constexpr int kClientHeight = 5865;

  void cmdOK_Click();
  void cmdEULA_Click();
  void cmdSysInfo_Click();
  void lblURL_Click();
  void lblMail_Click();
  void Picture1_Click();
  void Picture2_Click();

  // Starts the system information program, or says that there is none.
  void StartSysInfo();
  // Reads a registry value as text into value; false (and value "") when the key or value is not
  // there.
  static bool GetKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName,
                          QString& value);

  QLabel* UrlLabel() const { return lblURL_; }
  QLabel* MailLabel() const { return lblMail_; }
  QGroupBox* WebFrame() const { return Frame1_; }
  QGroupBox* MailFrame() const { return Frame2_; }
  QWidget* OuterFrame() const { return Frame99_; }
  DiePicture* LeftDie() const { return Picture1_; }
  DiePicture* RightDie() const { return Picture2_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* LicenceButton() const { return cmdEULA_; }
  QPushButton* SysInfoButton() const { return cmdSysInfo_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Activate();
  void SetLinkColor(QLabel* link, const QColor& color);

  QWidget* table_;
  QWidget* Frame99_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QLabel* lblURL_ = nullptr;
  QLabel* lblMail_ = nullptr;
  DiePicture* Picture1_ = nullptr;
  DiePicture* Picture2_ = nullptr;
  QPushButton* cmdEULA_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdSysInfo_ = nullptr;
  bool activated_ = false;
};

// The four boxes of the joke, in the order they are shown.
extern const std::array<const char*, 4> kAboutJoke;
