#pragma once
// What a running game reads from the device and the app: the clock, the settings, the strings,
// the advertising provider, vibration, the data folder and the sound device. The app makes one
// bundle at start-up and hands it to each World it makes (WorldOptions); tests hand their own.
// Worlds may share a bundle or have their own; nothing here is process-wide.
//
// An entry left empty gets its default on first use, through the accessor of the room that owns
// its type: device_clock(world) the system clock, data_folder(world) the XDG folder,
// settings(world) "settings.cfg" in that folder, strings(world) an empty table (texts show their
// keys), advertising(world) the offline provider, vibration(world) no device, and the sound
// device a silent one.
#include <functional>
#include <memory>
#include <string>

namespace kb {

class AdvertisingService;
class AudioBackend;
class DataFolder;
class DeviceClock;
class SettingsStore;
class StringTable;
class Vibration;

struct Services {
  std::shared_ptr<DeviceClock> clock;
  std::shared_ptr<DataFolder> data_folder;
  std::shared_ptr<SettingsStore> settings;
  std::shared_ptr<StringTable> strings;
  std::shared_ptr<AdvertisingService> advertising;
  std::shared_ptr<Vibration> vibration;
  // Opens the sound device a window plays on; nullptr (with a message) when it cannot.
  std::function<std::unique_ptr<AudioBackend>(int voices, std::string* error)> audio_device;
};

}  // namespace kb
