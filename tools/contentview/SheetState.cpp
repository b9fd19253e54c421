#include "tools/contentview/SheetState.h"

#include <SDL/SDL_keysym.h>

#include "engine/app/GameApp.h"
#include "engine/app/KeyEvent.h"
#include "engine/app/MouseEvent.h"
#include "tools/contentview/ContactSheet.h"

SheetState::SheetState(ContactSheet& s) : sheet(s) {}

void SheetState::launch(GameApp& owner) { owner.pushState(this); }

void SheetState::enter(GameApp& owner) {
    app = &owner;
    if (sheet.getShownPage() < 0) sheet.showPage(0);
}

// The application deletes the state once it has left the stack.
void SheetState::exit(GameApp&) {}

void SheetState::suspend(GameApp&) { active = false; }

void SheetState::activate(GameApp&) { active = true; }

void SheetState::draw(Graphics& g) { sheet.draw(g); }

void SheetState::update(int) {}

void SheetState::handleKeyEvent(KeyEvent& event) {
    if (event.type == KeyEvent::Pressed && event.key == SDLK_ESCAPE && app) app->requestQuit();
}

void SheetState::handleEvent(MouseEvent& event) {
    const int count = sheet.getPageCount();
    if (event.type != MouseEvent::Pressed || count <= 0) return;
    const int page = sheet.getShownPage();
    // Turning pages loads pictures; that happens on the click, not in the frame.
    if (event.buttons & MouseEvent::Left) sheet.showPage((page + 1) % count);
    else if (event.buttons & MouseEvent::Right) sheet.showPage((page + count - 1) % count);
}
