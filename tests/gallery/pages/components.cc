// Every component of the platform, without the layout engine. Handlers say in `labLog` what reached them.
// Its three columns stand side by side where they fit, and one below the other on a narrower screen.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/server/session.h"
#include "platform/ui/edits.h"
#include "platform/ui/media.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"
#include "platform/ui/sweet_alert.h"
#include "platform/ui/timer.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

// The colours are written with blue in the high byte, then green, then red: kDarkBlue is blue
// 0xA1, green 0x43 and red 0x01.
constexpr TColor kPaleBlue = 0xFBEFE3;
constexpr TColor kDarkBlue = 0xA14301;
constexpr TColor kSlate = 0x453A32;
constexpr TColor kWhite = 0xFFFFFF;
constexpr int kF2Key = 113;

// The values index the arrays of Arrangement, so their order has to match the order of the numbers
// there.
enum Column : uint8_t { kTexts, kContainers, kMenus };

// Where the columns and the rows of actions below them stand.
struct Arrangement {
  // The left edge of each column, by Column. The first also serves as the left edge of the
  // actions.
  std::array<int, 3> column_lefts;
  // Added to each column's tops as they are when side by side.
  std::array<int, 3> column_shifts;
  // Three actions to a row end at 20 + 2 * 104 + 96 = 324, and nine at 948, so both stay within
  // their columns.
  int actions_per_row;
  int log_width;
};
// The column_lefts here are also the origin from which Arrange measures, so they must agree with
// the bounds that the Add methods give.
constexpr Arrangement kSideBySide = {{20, 330, 660}, {0, 0, 0}, 9, 600};
// The shifts clear the column above. The texts end at 496 and the containers then start at 50 +
// 500 = 550; those end at 535 + 500 = 1035 and the menus start at 1050. A taller column needs
// larger shifts for those after it.
constexpr Arrangement kOneBelowTheOther = {{20, 20, 20}, {0, 500, 1000}, 3, 350};
// The rows of actions follow the lowest column.
constexpr int kGapAboveActions = 25;
// The tree, the widest of the last column, ends at 660 + 290 = 950, which leaves a margin of 20.
constexpr int kSideBySideWidth = 970;
constexpr Size kActionSize = {96, 30};
// The steps are the size of an action plus a gap of 8 either way.
constexpr int kActionStep = 104;
constexpr int kActionRowStep = 38;

// A small modal form whose result is the value given to Close: mrOk from its button, mrCancel from
// Escape. Whoever shows it reads the text of edAnswer for the answer.
class TComponentsDialog : public TUniForm {
 public:
  TComponentsDialog() {
    set_name("frmDialog");
    Define({.bounds = {400, 200, 320, 150}, .caption = "Dialog"});
    // Takes the direction from the session's main module, so that `dir=ltr` turns the dialog along
    // with the page.
    set_rtl(UniSession().main_module().RTL);
    // Lets the form see Escape while the focus is in the edit.
    set_key_preview(true);
    Add<TUniLabel>({.bounds = {20, 16, 200, 20}, .caption = "A modal form"});
    Add<TUniEdit>({.name = "edAnswer", .bounds = {20, 48, 280, 30}});
    Add<TUniButton>({.name = "btnOk", .bounds = {20, 100, 90, 30}, .caption = "OK"})
        .set_on_click([this](TComponent&) { Close(mrOk); });
  }

 private:
  void UniFormKeyDown(int Key, TShiftState) override {
    if (Key == kEscapeKey) Close(mrCancel);
  }
};

// Builds the controls once and places them as often as the screen changes. The Add methods record
// what they make in placed_ and actions_; Arrange alone decides where it stands. Handlers report
// through Log, which replaces the text before it.
class TComponentsPage : public TUniForm {
 public:
  TComponentsPage() {
    // The script in htmlFrame addresses its frame as MainForm.htmlFrame, so this name and that of
    // the frame have to stay as they are.
    set_name("MainForm");
    set_rtl(UniSession().main_module().RTL);
    set_auto_scroll(true);
    set_key_preview(true);
    set_navigate_keys(true);
    set_monitored_keys({.Keys = {{kF2Key, kF2Key, false}}, .Enabled = true});
    AddTexts();
    AddFields();
    AddContainers();
    AddMedia();
    AddMenus();
    AddBoxActions();
    AddSessionActions();
    // Comes last, because it places only what the calls above have recorded. Until then the
    // actions have no bounds and the log has no width.
    Arrange(UniSession().screen_size().width);
  }

 private:
  // A control with its column and its original place. The box is never overwritten, so that
  // arranging again starts from the same numbers and nothing drifts as the screen turns back and
  // forth.
  struct Placed {
    TUniControl* control;
    Column column;
    Rect box;
  };

  void UniFormScreenResize(int AWidth, int /*AHeight*/) override { Arrange(AWidth); }

  // `box` is its place with the columns side by side.
  template <typename T>
  T& AddTo(Column column, const ControlDefinition& definition) {
    // Meant for controls that stand directly on the form. Those inside a panel or box move with
    // their parent and are added to it directly.
    T& control = Add<T>(definition);
    placed_.push_back({&control, column, definition.bounds});
    return control;
  }

  // Moves each control from its side-by-side place to that of the chosen arrangement, then sets
  // the actions below the lowest one. On a narrow screen pgTabs, at 330, 300, goes to 330 - 330 +
  // 20 = 20 and 300 + 500 = 800.
  void Arrange(int screen_width) {
    // A width of zero or less says nothing about the screen and counts as wide. 970 still fits
    // side by side, 969 does not.
    const bool fits = screen_width <= 0 || screen_width >= kSideBySideWidth;
    const Arrangement& to = fits ? kSideBySide : kOneBelowTheOther;
    int bottom = 0;
    for (const auto& [control, column, box] : placed_) {
      control->set_bounds({box.left - kSideBySide.column_lefts[column] + to.column_lefts[column],
                           box.top + to.column_shifts[column], box.width, box.height});
      // Taken after the move, so that the shifts count: 535 side by side, from the picture, and
      // 1495 one below the other, from urlFrame.
      bottom = std::max(bottom, control->top() + control->height());
    }
    const int actions_top = bottom + kGapAboveActions;
    // Fills the rows in the order in which the actions were added. Steps has index 10: nine to a
    // row that is the second place of the second row, 124 across and 38 below the top; three to a
    // row it is the second place of the fourth row.
    for (int index = 0; index < std::ssize(actions_); ++index) {
      actions_[index]->set_bounds({to.column_lefts[kTexts] + index % to.actions_per_row * kActionStep,
                                   actions_top + index / to.actions_per_row * kActionRowStep,
                                   kActionSize.width, kActionSize.height});
    }
    log_.set_width(to.log_width);
  }

  void Log(std::string_view text) { log_.set_caption(text); }

  void UniFormKeyDown(int Key, TShiftState Shift) override { Log(fmt::format("key {} {}", Key, Shift)); }

  // Adds a button without bounds and leaves its place to Arrange, so the order of the calls is the
  // order on the screen. The action is copied into the handler, so whatever it captures by
  // reference must last as long as the button. The caption becomes part of the name, as in
  // btnEcho, and so has to be unique and fit for a name.
  TUniButton& AddAction(std::string_view caption, std::function<void()> action) {
    auto& button = Add<TUniButton>({.name = fmt::format("btn{}", caption), .caption = caption});
    button.set_on_click([action](TComponent&) { action(); });
    actions_.push_back(&button);
    return button;
  }

  void AddTexts() {
    AddTo<TUniLabel>(kTexts, {.name = "labPlain",
                              .bounds = {20, 50, 40, 24},
                              .caption = "<b>نام مشتری</b>",
                              .font = {"B Nazanin", 18, kDarkBlue, fsBold | fsUnderline}});
    // Both captions hold markup, but this label alone is set to txtHTML.
    AddTo<TUniLabel>(
        kTexts,
        {.name = "labHtml", .bounds = {200, 54, 100, 24}, .caption = "<i class='fas fa-star'></i> HTML"})
        .set_text_conversion(txtHTML);
    AddTo<TUniBitBtn>(
        kTexts,
        {.name = "btnBit", .bounds = {20, 90, 90, 30}, .caption = "<i class='fas fa-check'></i> Bit"});
    AddTo<TUniSpeedButton>(kTexts, {.name = "btnSpeed", .bounds = {115, 90, 90, 30}, .caption = "Speed"})
        .SetClientEvent("afterrender",
                        "function (sender) { Ext.create('Ext.tip.ToolTip', {target: sender.getEl(), "
                        "trackMouse: true, title: 'Tip', html: 'Goes <b>fast</b>'}); }");
    AddTo<TUniButton>(kTexts,
                      {.name = "btnOff", .bounds = {210, 90, 90, 30}, .caption = "Off", .enabled = false});
  }

  template <typename Field>
  Field& AddField(std::string_view name, int height = 30) {
    // Puts each field 8 below the one before it, so the order of the calls matters. The
    // single-line fields stand 38 apart, from 140 to 368, and memNotes runs from 406 to 496.
    auto& field = AddTo<Field>(kTexts, {.name = name, .bounds = {20, field_top_, 280, height}});
    field_top_ += height + 8;
    field.set_empty_text(name);
    // Logs the name and the new text, as in `cbCity=Shiraz`. A caller that sets a handler of its
    // own replaces this one.
    field.set_on_change([this, &field](TComponent&) { Log(field.name() + '=' + field.text()); });
    return field;
  }

  void AddFields() {
    auto& plain = AddField<TUniEdit>("edPlain");
    // Takes away the handler that AddField has set, so this field changes without a word in the
    // log and is read by Echo instead.
    plain.set_on_change(nullptr);
    plain.set_clear_button(true);
    plain.set_field_label({.html = "Name", .width = 50, .separator = ":"});
    AddField<TUniEdit>("edSecret").set_password_char('*');
    AddField<TUniEdit>("edMasked").set_input_mask("99/99/9999");
    // Sets the mask on the client's configuration, before the field is created from it, where
    // edMasked above uses the property.
    AddField<TUniEdit>("edPlate").SetClientEvent(
        "beforeInit", "function (sender, config) { config.inputMask = 'AAA-9A99'; }");
    AddField<TUniComboBox>("cbCity").set_items({"Tehran", "Shiraz", "<Tabriz>"});
    AddField<TUniDateTimePicker>("dtDay").set_text("31/01/2024");
    auto& moment = AddField<TUniDateTimePicker>("dtMoment");
    moment.set_kind(tUniDateTime);
    moment.set_text("05/03/2024 08:30:00");
    AddField<TUniMemo>("memNotes", 90);
    AddAction("Echo", [this, &plain] {
      // The text is logged before it is cleared; the other way round the log would show nothing of
      // it.
      Log("text " + plain.text());
      plain.set_text("");
      plain.SetFocus();
    });
  }

  void AddContainers() {
    auto& panel = AddTo<TUniPanel>(kContainers, {.name = "paDocks", .bounds = {330, 50, 300, 110}});
    // Docks to the left at a width of 80; its height of 0 is a placeholder, as docking gives it
    // the panel's. The client panel below takes the rest.
    panel.Add<TUniSimplePanel>(
        {.name = "paSide", .bounds = {0, 0, 80, 0}, .align = alLeft, .caption = "Side", .color = kPaleBlue});
    auto& rest = panel.Add<TUniContainerPanel>(
        {.name = "paRest", .align = alClient, .caption = "Client", .alignment = taCenter});
    rest.set_on_click([this](TComponent&) { Log("panel"); });

    auto& box = AddTo<TUniScrollBox>(
        kContainers, {.name = "sboxWide", .bounds = {330, 175, 300, 110}, .color = kPaleBlue});
    box.Add<TUniLabel>({.bounds = {10, 10, 100, 20}, .caption = "Scroll box"});
    // Lies outside the box's 300 by 110, which gives the box something to scroll to in both
    // directions.
    box.Add<TUniLabel>({.bounds = {500, 300, 100, 20}, .caption = "Far corner"});
    AddAction("Scroll", [&box] { box.ScrollTo(40, 60); });

    auto& pages = AddTo<TUniPageControl>(kContainers, {.name = "pgTabs", .bounds = {330, 300, 300, 130}});
    // A std::string and not a literal's pointer, since it is joined to literals below.
    for (const std::string caption : {"One", "Two", "Three"}) {
      auto& sheet = pages.Add<TUniTabSheet>({.name = "tab" + caption, .caption = caption});
      // The first tab stays, so that closing the others never leaves the control without pages.
      sheet.set_closable(caption != "One");
      sheet.Add<TUniFrame>({.align = alClient})
          .Add<TUniLabel>({.bounds = {14, 14}, .caption = "Page " + caption});
    }
  }

  void AddMedia() {
    auto& picture = AddTo<TUniImage>(kContainers, {.name = "imgInfo", .bounds = {330, 445, 120, 90}});
    picture.set_url("files/images/messages/info.png");
    picture.set_stretch(true);
    picture.set_proportional(true);
    picture.set_center(true);

    auto& html = AddTo<TUniHTMLFrame>(
        kContainers, {.name = "htmlFrame", .bounds = {460, 445, 170, 90}, .color = kPaleBlue});
    // The link sends the event `hello` with one parameter, whose value `1+1=2` has a plus and an
    // equals sign of its own. The handler reads it back by its name, sum. The script fills the
    // empty paragraph, so it has to come after it.
    html.set_html(R"html(<p id="made"></p>
        <a href="#" onclick="ajaxRequest(MainForm.htmlFrame, 'hello', ['sum=1+1=2'])">Say hello</a>
        <script>$('#made').text('Made by a script')</script>)html");
    html.OnAjaxEvent = [this](TComponent&, std::string_view event, const TUniStrings& params) {
      Log(fmt::format("{} {}", event, params.Value("sum")));
    };
    // As large as its picture, so that no blank stands above the actions below it.
    AddTo<TUniURLFrame>(kMenus, {.name = "urlFrame", .bounds = {660, 355, 90, 90}})
        .set_url("files/images/messages/success.png");
  }

  void AddMenus() {
    auto& tree = AddTo<TUniTreeMenu>(
        kMenus,
        {.name = "treeMenu", .bounds = {660, 50, 290, 290}, .font = {.color = kWhite}, .color = kSlate});
    // A null parent puts a node at the top level; otherwise it goes under the node given.
    TUniTreeNode& group = tree.AddChild(nullptr, "Reports");
    tree.AddChild(&group, "Daily");
    tree.AddChild(&group, "Monthly");
    TUniTreeNode& unseen = tree.AddChild(nullptr, "Unseen");
    unseen.set_visible(false);
    // Itself left visible: only its parent is hidden.
    tree.AddChild(&unseen, "Orphan");
    tree.AddChild(nullptr, "Locked").set_enabled(false);
    tree.set_on_click([this, &tree](TComponent&) { Log("node " + tree.selected()->text()); });

    auto& menu = Add<TUniPopupMenu>({.name = "popMenu"});
    for (const std::string caption : {"Copy", "Paste"}) {
      // The handler copies the caption, because the loop's variable is gone by the time of a
      // click.
      menu.Add<TUniMenuItem>({.name = "mni" + caption, .caption = caption})
          .set_on_click([this, caption](TComponent&) { Log("menu " + caption); });
    }
    // 5000 lies far to the right of the page, whose columns end at 950.
    AddAction("Menu", [&menu] { menu.Popup(5000, 100); });
  }

  void AddBoxActions() {
    // The alert is set up once and shown again by each click. Its answer arrives in OnConfirm or
    // OnDismiss, and the latter tells Escape from the other ways of closing it.
    auto& alert = Own<TUniSweetAlert>("alert");
    alert.HtmlText = "Go <b>on</b>?";
    alert.AlertType = atQuestion;
    alert.ShowCancelButton = true;
    alert.ShowLoaderOnConfirm = true;
    alert.OnConfirm = [this](TComponent&) { Log("confirmed"); };
    alert.OnDismiss = [this](TComponent&, TDismissType reason) {
      Log(reason == dtESC ? "escaped" : "dismissed");
    };
    AddAction("Alert", [&alert] { alert.Show(); });
    AddAction("Message", [] {
      UniSession().ShowMessage("First <line>\r\nSecond line");
      UniSession().ShowMessage("Another");
    });
    AddAction("Modal", [this] {
      // The edit is looked up before the dialog opens and read after ShowModal has returned, so
      // the dialog has to outlive its closing. After Escape or any result but mrOk, the text is
      // not looked at.
      auto& dialog = UniApplication().Own<TComponentsDialog>();
      const auto& answer = *dialog.Find<TUniEdit>("edAnswer");
      Log(dialog.ShowModal() == mrOk ? "answer " + answer.text() : "cancelled");
    });
    AddAction("Mask", [this] { ShowMask("Please wait"); });
    AddAction("Toast", [] { UniSession().AddJS("new Toasty({duration: 60000}).success('Copied');"); });
  }

  void AddSessionActions() {
    auto& timer = Own<TUniTimer>("timer");
    timer.set_interval(50);
    // The count is kept in the timer's own tag. The action below switches the timer on and off
    // without resetting it, so the ticks go on from where they stopped.
    timer.OnTimer = [this](TComponent& Sender) {
      Sender.set_tag(Sender.tag() + 1);
      Log(fmt::format("tick {}", Sender.tag()));
    };
    AddAction("Timer", [&timer] { timer.set_enabled(!timer.enabled()); });

    // The button is kept to set two more properties: it locks while its request runs, and a mask
    // covers the screen.
    auto& count = AddAction("Count", [this] { Log(fmt::format("count {}", ++clicks_)); });
    count.set_locks_while_busy(true);
    count.set_screen_mask("Counting");
    AddAction("Steps", [this] {
      Log("first step");
      // Lets the browser show the first text in the middle of the handler. Without it the second
      // would replace the first before the answer went out.
      UniSession().Synchronize();
      Log("second step");
    });
    AddAction("Leave", [] {
      // Makes the browser leave the page by submitting a form. A form has to be in the document to
      // be submitted, and appendChild returns the node it adds, so the call can follow directly.
      UniSession().AddUrgentJS(
          "document.body.appendChild(Object.assign(document.createElement('form'), {action: "
          "'away'})).submit();");
    }).set_locks_while_busy(true);
    AddAction("End", [this] { Close(); });
  }

  // These initialisers run before the constructor's body, so the log, the lists and the first
  // field's top are ready when the Add methods use them. The width of 0 lasts until Arrange sets
  // it.
  TUniLabel& log_ = Add<TUniLabel>({.name = "labLog", .bounds = {20, 14, 0, 24}, .caption = "Components"});
  std::vector<Placed> placed_;
  std::vector<TUniButton*> actions_;
  // Where the next field goes. The first stands 20 below the row of buttons, which ends at 120.
  int field_top_ = 140;
  int clicks_ = 0;
};

const GalleryPage kPage("components", Make<TComponentsPage>);

}  // namespace
}  // namespace korvel
