// Push notifications: set up once per start so that the system shows the
// notifications sent to the app's players. The game acts on none of them.
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::PushAuthorisation;

namespace {

platform::PushSetup serviceDescription() {
  platform::PushSetup setup;
  setup.production = true;
  setup.showInForeground = true;
  setup.categories = {{"INVITE_CATEGORY",
                       {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
  setup.channels = {{"test_channel", "Test Channel"}};
  return setup;
}

}  // namespace

void GameShell::setupPushNotifications() {
  platform::PushNotifications* push = ctx_.services ? ctx_.services->push.get() : nullptr;
  if (!push || !push->supported()) return;
  push->setup(serviceDescription());
  platform::PushListener listener;
  listener.authorisationChanged = [this](PushAuthorisation) { authorisationChangedHandler(); };
  switch (push->authorisation()) {
    case PushAuthorisation::Authorised:
      listener.registering = [this] { registeringHandler(); };
      listener.registered = [this](const std::string&) { registerSuccessHandler(); };
      listener.registrationChanged = [this](const std::string&) { registrationChangedHandler(); };
      listener.registrationFailed = [this](const std::string&) { registerFailedHandler(); };
      listener.error = [this](const std::string&) { errorHandler(); };
      listener.notification = [this](const platform::PushNotification&) { notificationHandler(); };
      listener.action = [this](const platform::PushNotification&) { actionHandler(); };
      push->setListener(std::move(listener), this);
      push->registerDevice();
      break;
    case PushAuthorisation::Undetermined:
      push->setListener(std::move(listener), this);
      // A permission granted now leads to registration at the next start.
      push->requestAuthorisation([](PushAuthorisation) {});
      break;
    case PushAuthorisation::Denied:
      push->setListener(std::move(listener), this);
      if (push->canOpenSettings()) push->openSettings();
      break;
  }
}

void GameShell::authorisationChangedHandler() {}

void GameShell::registeringHandler() {}

void GameShell::registerSuccessHandler() {
  // The token stays with the service: the game sends it nowhere.
  if (ctx_.services && ctx_.services->push) static_cast<void>(ctx_.services->push->token());
}

void GameShell::registrationChangedHandler() {}

void GameShell::registerFailedHandler() {}

void GameShell::errorHandler() {}

void GameShell::notificationHandler() {}

void GameShell::actionHandler() {}

void GameShell::groupSelectedHandler() {}

}  // namespace vortalis
