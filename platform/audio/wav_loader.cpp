/*
 * Loads a WAV file through SDL, converts it to signed 16-bit samples at the clip rate and copies
 * whole frames into a clip.
 */
#include "platform/audio/wav_loader.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<Clip> loadWavClip(const std::filesystem::path& file, std::string& error) {
  SDL_AudioSpec source{};
  Uint8* raw = nullptr;
  Uint32 rawLength = 0;
  if (!SDL_LoadWAV(file.c_str(), &source, &raw, &rawLength)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // Owns SDL's buffer from here on, so each later return frees it.
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(raw, &SDL_FreeWAV);

  const int channels = source.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, Uint8(channels),
                        Clip::kSampleRate) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input.
  std::vector<Uint8> buffer(std::size_t(rawLength) * std::size_t(cvt.len_mult));
  std::memcpy(buffer.data(), raw, rawLength);
  cvt.buf = buffer.data();
  cvt.len = int(rawLength);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  const std::size_t convertedBytes = cvt.needed ? std::size_t(cvt.len_cvt) : std::size_t(rawLength);
  // The division drops an incomplete last frame: 10 bytes of stereo give 2 frames, or 8 bytes.
  const std::size_t frames = convertedBytes / (sizeof(std::int16_t) * channels);
  PcmBuffer samples(frames * channels);
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return Clip(std::move(samples), channels);
}

}  // namespace engine
