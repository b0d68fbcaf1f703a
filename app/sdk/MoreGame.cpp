/*
 * Shows a button that opens the more-games page and a badge for the opens left. Start hides the
 * whole object when the page is not offered; otherwise it sets the badge and subscribes to clicks,
 * and OnDestroy removes that subscription.
 */
#include "app/sdk/MoreGame.h"

#include "app/sdk/MoreGameHelper.h"
#include "app/sdk/SdkSupportManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace KelvoGame::SdkSupportNS {
namespace {

int OpensLeft() {
    const MoreGameHelper* counter = MoreGameHelper::Instance();
    // Without a counter the badge stays hidden, but a click can still open the page.
    return counter ? counter->GetMoreGameCount() : 0;
}

}  // namespace

void MoreGame::Start() {
    SdkSupportManager* front = SdkSupportManager::Instance();
    if (!front || !front->HasMoreGame()) {
        gameObject()->SetActive(false);
        return;
    }
    ShowBadge(OpensLeft());
    if (auto* button = GetComponent<engine::Button>()) button->onClick().Subscribe(this, &MoreGame::OnClick);
}

void MoreGame::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().Unsubscribe({this, &MoreGame::OnClick});
}

void MoreGame::OnClick() {
    if (MoreGameHelper* counter = MoreGameHelper::Instance()) counter->ConsumeMoreGame();
    // The count is read again because the click may have spent the last open.
    ShowBadge(OpensLeft());
    if (SdkSupportManager* front = SdkSupportManager::Instance()) front->ShowMoreGame();
}

void MoreGame::ShowBadge(int count) {
    if (m_oneImg) m_oneImg->gameObject()->SetActive(count > 0);
}

}  // namespace KelvoGame::SdkSupportNS
