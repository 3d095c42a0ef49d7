#pragma once
#include <functional>
#include <string>

namespace platform {
class CloudDatabase;
}

// The cloud copy of the saved records (users/<user id>/<record>) and the Firebase event channel.
// Both stay off for the run when the dependency check fails. Main thread only: the database's
// answers arrive on the main thread before anything is compared, replaced or uploaded.
class FirebaseManager {
public:
    static inline bool firebaseInitialized = false;
    static inline platform::CloudDatabase* mDatabase = nullptr;

    // The dependency check: ready at the next frame when a cloud database is configured.
    static void initFirebase();

    static void FirebaseEvent(const std::string& name);
    static void FirebaseEvent(const std::string& name, const std::string& paramName,
                              const std::string& paramValue);

    // Writes the four records to the user's cloud copy; the writes are not awaited.
    static void writeNewUser(const std::string& userId);
    // Uploads the copy of the logged-in user; nothing without a database or a login.
    static void UpdateUserData();
    // Reads the user's copy, keeps the side with more keys, then runs `done` (always, also
    // without a database or after a failed read).
    static void readUserData(const std::string& userId, std::function<void()> done);

    static void Reset();

private:
    static inline int generation_ = 0;
};
