/*
 * Fills a window with a web site link and a row of product cards, and opens addresses through the
 * platform. The cards are driven by a table, so a new product needs an entry there and a card node
 * of that path in the layout.
 */
#include "game/menus/info/settings_about_panel.h"

#include "engine/platform/application.h"
#include "engine/ui/text/text.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/data/texts/language_id.h"

namespace game {
namespace {

// The card is a node path. It serves as a button itself and as the parent of the button that opens
// the address.
struct Product {
    const char* card;
    LanguageId name;
    const char* address;
};

constexpr auto websiteAddress = "https://www.norvane.example";
constexpr std::array products{
    Product{"Content/Down/K140", LanguageId::SETTING_K140, "https://www.norvane.example/k140"},
    Product{"Content/Down/330T", LanguageId::SETTING_330T, "https://www.norvane.example/tessel330"},
    Product{"Content/Down/Lumen5", LanguageId::SETTIN_LUMEN5, "https://www.norvane.example/lumen5"},
};

}  // namespace

void SettingsAboutPanel::SettingsAboutLogic::Init() {
    BindClick("Content/ExitBtn", [] { Clear(); });
    BindBackKey("Content/ExitBtn");
    SetText("Content/Title", LanguageId::SETTING_ABOUT);

    SetText("Content/Top/WebsiteLink", LanguageId::SETTING_ABOUTWEBSITE);
    GuiHelper::CreateLink(At<engine::Text>("Content/Top/WebsiteLink"),
                          [] { engine::Application::OpenUrl(websiteAddress); });

    for (const Product& product : products) {
        // For the first product this gives "Content/Down/K140/KnowmoreBtn".
        const std::string button = std::string(product.card) + "/KnowmoreBtn";
        SetButtonText(product.card, product.name);
        SetButtonText(button, LanguageId::SETTING_KNOWMORE);
        // The address is captured as a pointer to a string literal, which outlives the panel and
        // its buttons.
        BindClick(button, [address = product.address] { engine::Application::OpenUrl(address); });
    }
    PanelHelper::PanelOpenEffect(At("Content"));
}

}  // namespace game
