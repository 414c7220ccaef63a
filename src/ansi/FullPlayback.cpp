/*
 * Plays ANSI art onto a terminal screen by running FullConversion with a ScreenCanvas for its
 * canvas. PlayFullReading picks the template instance once, from the encoding, and hands over the
 * source window. PlayTo then carries that one conversion further, so its state lasts from call to
 * call.
 */
#include "ansi/FullPlayback.h"

#include "ansi/FullConversion.h"

namespace {

template <bool ReadsMore>
class FullPlayback final : public PiecePlayback {
 public:
  // The base is built first, so its screen exists when Drawn() is passed to the conversion.
  FullPlayback(dos::Runtime& dos, std::unique_ptr<SourceWindow> source, const SauceHints& hints,
               const PieceEncoding& encoding, const ViewerSettings& settings, int16_t columns,
               int16_t rows, bool extendedColors)
      : PiecePlayback(TerminalScreen(
            dos, columns, rows, Rendition(settings.ViewMode, extendedColors).ErasedAttribute())),
        dos_(dos),
        source_(std::move(source)),
        conversion_(*source_, Drawn(), hints, settings.ViewMode, extendedColors, encoding) {}

  // Each stretch in a tested scope of its own: the playback is no
  // conversion, and a failed read only ends it.
  bool PlayTo(int32_t count) override {
    const dos::TestedIo tested(dos_);
    const bool more = conversion_.RunTo(count);
    // IOResult stands first so that it is asked even when RunTo has no more to do; a failed read
    // gives false whatever RunTo returned.
    return dos_.IOResult() == 0 && more;
  }
  bool BrightBackgrounds() const override { return conversion_.BrightBackgrounds(); }

 private:
  dos::Runtime& dos_;
  // Declared before conversion_, which is built on *source_ and must be destroyed before it.
  std::unique_ptr<SourceWindow> source_;
  full_reading::FullConversion<ReadsMore, ScreenCanvas> conversion_;
};

}  // namespace

std::unique_ptr<PiecePlayback> PlayFullReading(
    dos::Runtime& dos, std::unique_ptr<SourceWindow> source, const SauceHints& hints,
    const PieceEncoding& encoding, const ViewerSettings& settings, int16_t columns, int16_t rows) {
  // Composed as the conversion composes the piece's colours.
  const bool extended = settings.ExtendedColors || hints.BrightBackgrounds;
  if (encoding.ReadsMore()) {
    return std::make_unique<FullPlayback<true>>(dos, std::move(source), hints, encoding, settings,
                                                columns, rows, extended);
  }
  return std::make_unique<FullPlayback<false>>(dos, std::move(source), hints, encoding, settings,
                                               columns, rows, extended);
}
