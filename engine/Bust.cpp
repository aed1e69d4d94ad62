#include <string>

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

void Bust() {
  Table& table = TheTable();
  Host& host = TheHost();
  table.SetBusy(true);
  const bool paced = Pacing::ShowsFarkleInFull(Pacing::CurrentSpeed(), CurrentIsComputer());
  const auto pause = [&](int ms) {
    if (paced) host.Pause(ms);
  };

  pause(Pacing::kBeforeBustSound);
  PlaySound(Sound::Farkle);
  // The message is shown once; its flashes and the marquee after it are steps of its showing.
  table.ShowStatus("FARKLE !!!");
  for (int flash = 0; flash < 3; ++flash) {
    if (flash > 0) table.ShowStatusStep("FARKLE !!!");
    pause(Pacing::kFarkleFlash);
    table.ShowStatusStep("");
    pause(Pacing::kFarkleFlash);
  }
  table.ShowStatusStep("FARKLE !!!");

  const std::string marquee = "FARKLE - Passing the dice";
  if (paced) {
    host.Pause(Pacing::kBeforeMarquee);
    // One step per letter of "Passing the dic"; a blank never gets a step of its own.
    for (std::size_t end = 10; end < marquee.size(); ++end) {
      if (marquee[end - 1] == ' ') continue;
      table.ShowStatusStep(marquee.substr(0, end));
      host.Pause(Pacing::kMarqueeStep);
    }
  }
  table.ShowStatusStep(marquee);
  host.Pause(Pacing::kMarqueeStep);
  table.ShowStatus(marquee + ".");

  table.SetTurnScoreText("0");
  if (CurrentIsComputer()) {
    table.SetBusy(false);
    return;
  }
  host.Pause(Pacing::kBeforePersonPass);
  table.SetBusy(false);
  cmdPassDice_Click();
}
