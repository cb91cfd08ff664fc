/*
 * Builds the small web pages and the links that lead to them from one table, kPages. PageLinks
 * writes a URL into the EtcUrls member that each row points to, and RenderPage finds a row by the
 * last part of that URL and sets it in kFrame. The odds page also gets a table worked out from the
 * economy's box weights. A new page needs only a new row.
 */
#include "server/Pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace server {
namespace {

using DataInfo::EtcUrls;

// Ties a member of EtcUrls to the page behind it. The name serves both as the end of the URL and
// as the key that RenderPage looks up, so it must be unique.
struct Page {
    std::string EtcUrls::*link;
    std::string_view name;
    std::string_view title;
    std::string_view body;
};

constexpr std::string_view kUpdate =
    "<p>LumaGlade is not in any store. To update, fetch the newest source and run <code>./play</code>.";

// These texts are arguments to fmt, not format strings, so a brace in them would be printed as it
// stands.
constexpr Page kPages[] = {
    {&EtcUrls::url_androidLink, "android", "Get the latest version", kUpdate},
    {&EtcUrls::url_iosLink, "ios", "Get the latest version", kUpdate},
    {&EtcUrls::url_privacy, "privacy", "Privacy",
     "<p>This server keeps your player name, your progress and, if you link an account, that account's id. It keeps "
     "neither your age nor your e-mail address, and passes nothing on.<p>Deleting your account in the settings removes "
     "all of it for good."},
    {&EtcUrls::url_agreement, "terms", "Terms of use",
     "<p>LumaGlade is free to play. Sugar cubes, candy, stars and souls have no value outside the game.<p>Choose a "
     "kind name, and play fair."},
    {&EtcUrls::url_credits, "credits", "Credits",
     "<p>Every picture, model, tune and text was made for LumaGlade.<p>The letters are set in Quicksand and Noto. "
     "The game stands on many free libraries, with thanks to all who keep them."},
    {&EtcUrls::url_request, "support", "Support",
     "<p>Ask whoever runs this server, and tell them the ID shown on your character screen."},
    {&EtcUrls::url_rates, "odds", "Box odds",
     "<p>Every box is drawn on its own. Within a line, each pet or god is as likely as the next."},
};

// A format string: the CSS braces are doubled to come out single, {0} is the title, used twice,
// and {1} is the body.
constexpr std::string_view kFrame = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{0} - LumaGlade</title>
<style>
body {{ font: 18px/1.5 Quicksand, sans-serif; color: #5a3a56; background: #fff4ea; max-width: 34em; margin: 2em auto; padding: 0 1em }}
h1 {{ color: #f2608f }} td {{ padding: .2em 1.5em .2em 0 }} footer {{ margin-top: 3em; font-size: 14px }}
</style>
<h1>{0}</h1>{1}
<footer>A page of LumaGlade's stand-in server.</footer>
)";

// Each share is the weight over the sum of all weights, so weights need not add up to 100: weights
// 1 and 3 show as 25.0% and 75.0%.
std::string OddsTable(const Economy& economy) {
    // Every box type in the economy needs an entry here, or at() below throws and the page is not
    // rendered.
    static const std::map<std::string, std::string_view> kContents = {
        {"cube", "{} sugar cubes"},
        {"candy", "{} candy"},
        {"pet", "A pet ({} candy if you have it)"},
        {"god3", "A three-star god ({} candy if you have it)"},
        {"god4", "A four-star god ({} candy if you have it)"},
    };
    double total = 0;
    for (const BoxOdds& odds : economy.boxOdds) total += odds.weight;
    std::string table = "<table>";
    for (const BoxOdds& odds : economy.boxOdds) {
        // The inner text is picked while running, which fmt accepts only through fmt::runtime.
        table += fmt::format("<tr><td>{:.1f}%<td>{}", 100 * odds.weight / total,
                             fmt::format(fmt::runtime(kContents.at(odds.type)), odds.amount));
    }
    return table + "</table>";
}

}  // namespace

EtcUrls PageLinks(const std::string& origin) {
    EtcUrls links;
    // Nothing is put between the origin and the folder, so the origin must end in a slash; the
    // terms page becomes the origin followed by "pages/terms".
    for (const Page& page : kPages) links.*page.link = fmt::format("{}{}{}", origin, kPagesFolder, page.name);
    return links;
}

std::optional<std::string> RenderPage(const std::string& name, const Economy& economy) {
    const Page* page = std::ranges::find(kPages, name, &Page::name);
    if (page == std::end(kPages)) return std::nullopt;
    // The odds page is known by the member it links to, so renaming its URL does not lose the
    // table.
    const std::string table = page->link == &EtcUrls::url_rates ? OddsTable(economy) : "";
    return fmt::format(kFrame, page->title, std::string(page->body) + table);
}

}  // namespace server
