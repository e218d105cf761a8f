#pragma once

namespace ebrin::Audio {

/// The master volume, from 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

/// Whether sounds that start from now on may open the sound device, as they do by default. Without a device they
/// play silently by the frame clock, which also makes a test run the same every time.
void UseDevice(bool use);

}  // namespace ebrin::Audio
