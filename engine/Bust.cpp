#include <string>

#include "engine/GameState.h"
#include "engine/Pacing.h"
#include "engine/Rules.h"
#include "engine/Seams.h"

namespace {

// Where the letter after the one starting at `at` starts: a letter of UTF-8 may take more than
// one byte.
std::size_t NextLetter(const std::string& text, std::size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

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
  const std::string farkle = table.Words(MessageId::Farkle);
  table.ShowStatus(farkle);
  for (int flash = 0; flash < 3; ++flash) {
    if (flash > 0) table.ShowStatusStep(farkle);
    pause(Pacing::kFarkleFlash);
    table.ShowStatusStep("");
    pause(Pacing::kFarkleFlash);
  }
  table.ShowStatusStep(farkle);

  const std::string marquee = table.Words(MessageId::FarkleMarquee);
  if (paced) {
    host.Pause(Pacing::kBeforeMarquee);
    // One step per letter after the " - " ("Passing the dic" in English), in whatever language;
    // a blank never gets a step of its own, and the whole text comes after the last step.
    const std::size_t dash = marquee.find(" - ");
    const std::size_t head = dash == std::string::npos ? 0 : dash + 3;
    for (std::size_t end = NextLetter(marquee, head); end < marquee.size();
         end = NextLetter(marquee, end)) {
      if (marquee[end - 1] == ' ') continue;
      table.ShowStatusStep(marquee.substr(0, end));
      host.Pause(Pacing::kMarqueeStep);
    }
  }
  table.ShowStatusStep(marquee);
  host.Pause(Pacing::kMarqueeStep);
  table.ShowStatus(MessageId::FarklePassed);

  table.SetTurnScoreText("0");
  if (CurrentIsComputer()) {
    table.SetBusy(false);
    return;
  }
  host.Pause(Pacing::kBeforePersonPass);
  table.SetBusy(false);
  cmdPassDice_Click();
}
