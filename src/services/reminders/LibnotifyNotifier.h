#pragma once
// Desktop notifications through libnotify (the freedesktop notification protocol on the
// session bus).

#include "services/reminders/IDesktopNotifier.h"

namespace Lexora {

class LibnotifyNotifier : public IDesktopNotifier {
public:
    ~LibnotifyNotifier() override;
    bool Available(std::string& why) override;
    bool Show(const std::string& title, const std::string& text, std::string& error) override;

private:
    const struct LibnotifyLibrary* library_ = nullptr;  // opened by the first Available
    bool initialised_ = false;
};

}  // namespace Lexora
