#pragma once

// What the persistent host does on the application's start, its trips to the background and
// back, and its end: stamp the last play, save, upload the cloud copy, and show the app-open
// advertisement on return unless the game's own advertisement caused the trip.
class ApplicationLifecycle {
public:
    // Attaches the handlers below to the host's hooks.
    static void Install();

    static void OnStart();
    static void OnPause(bool paused);
    static void OnQuit();
};
