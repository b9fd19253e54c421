#include "game/catalogue/manifest/ContentReferences.h"

namespace {

const char* const kFiles[] = {
    "content/icon/CVIcon.bmp",  // the window icon
    // The logo config.xml lists, with the pictures its animation names.
    "content/images/logos/StudioLogo.xml", "content/images/logos/Card.png", "content/images/logos/Mark.png",
    "content/images/logos/Name.png",
    // The intro: its settings and what they name.
    "content/config/IntroSettings.xml", "content/images/intro/HarbourNight1.jpg",
    "content/images/intro/HarbourNight2.jpg", "content/images/intro/HarbourNight3.jpg",
    "content/images/intro/HarbourNight4.jpg", "content/images/intro/Fog.png", "content/sfx/intro/IntroLoop.ogg",
    "content/sfx/intro/IntroNarration.ogg",
    // The credits roll.
    "content/config/Credits.xml",
    // The journal and Vosk's diary with his schematic notes.
    "content/messages/Journal.xml", "content/messages/Diary.xml", "content/messages/DiarySchematic.xml",
    // The puzzles menu's cover for a puzzle still to come, and the story's
    // picture and text screens.
    "content/images/menus/MiniGamesMenu/Coming.png", "content/images/story/HarbourGazette.jpg",
    "content/images/story/HarbourDawn.jpg",
    // The likenesses the puzzles menu replays (their pictures are catalogued).
    "content/config/minigames/dolldressing/1_4.xml", "content/config/minigames/dolldressing/2_4.xml",
    // The route puzzles' town map.
    "content/config/minigames/path/points.xml",
};

const char* const kLabelIds[] = {
    // Main menu
    "LABEL_PLAY", "LABEL_PLAYER_PROFILE", "LABEL_STORY_SO_FAR", "LABEL_OPTIONS", "LABEL_PUZZLES",
    "LABEL_EXIT_GAME", "LABEL_WELCOME_INSPECTOR", "MESSAGE_RESUME", "MESSAGE_RESTART", "MESSAGE_QUIT",
    // Answers and common buttons
    "LABEL_YES", "LABEL_NO", "LABEL_OK", "LABEL_CANCEL", "LABEL_CONTINUE", "LABEL_MAIN_MENU", "LABEL_NEXT",
    "LABEL_PREVIOUS",
    // Player profiles
    "LABEL_CREATE", "LABEL_RENAME", "LABEL_DELETE", "ENTER_YOUR_NAME", "MESSAGE_DELETE_PROFILE",
    "MESSAGE_NAME_IN_USE", "MESSAGE_STORE_NOT_SAVED", "MESSAGE_STORE_NOT_READ",
    // Options and pause
    "LABEL_CREDITS", "LABEL_FULL_SCREEN", "LABEL_HARDWARE_CURSOR", "LABEL_MUSIC", "LABEL_SOUND", "LABEL_VERSION",
    "LABEL_PAUSE",
    // Hidden-object scenes
    "LABEL_MENU", "LABEL_HINT", "LABEL_JOURNAL", "TUTORIAL_20SEC_IDLE", "TUTORIAL_HINT",
    // Journal and puzzles menu
    "LABEL_NEXT_CHAPTER", "LABEL_PREV_CHAPTER", "MSG_CHAPTER", "MSG_MAIN_MENU",
    // Puzzle frame and puzzles
    "MSG_MG_RESTART", "MSG_MG_CANCEL", "MSG_MG_SKIP", "MINIGAME_WON", "MSG_POWDER_FIRST", "MSG_INCORRECT",
    "MSG_DOCKS", "MSG_PUB", "MSG_SHORELINE", "MSG_HARDWARE_STORE", "MSG_DRUGSTORE", "MSG_POST_OFFICE",
    "MSG_CORVANES_HOUSE", "POTIONS_V0", "POTIONS_V1", "POTIONS_V2",
    // The likeness (its descriptions name the rest of its labels)
    "DRESS_COMPARE", "DRESS_NOT_AS_DESCRIBED",
    // Intro
    "INTRO_TEXT_1", "INTRO_TEXT_2", "INTRO_TEXT_3",
    // One tutorial per puzzle folder (chapter_number)
    "MINIGAME_TUTORIAL_1_1", "MINIGAME_TUTORIAL_1_2", "MINIGAME_TUTORIAL_1_2_ORDER", "MINIGAME_TUTORIAL_1_3", "MINIGAME_TUTORIAL_1_5",
    "MINIGAME_TUTORIAL_2_1", "MINIGAME_TUTORIAL_2_1_FOOTPRINTS", "MINIGAME_TUTORIAL_2_2", "MINIGAME_TUTORIAL_2_3",
    "MINIGAME_TUTORIAL_2_4", "MINIGAME_TUTORIAL_2_5",
    "MINIGAME_TUTORIAL_3_1", "MINIGAME_TUTORIAL_3_2", "MINIGAME_TUTORIAL_3_3", "MINIGAME_TUTORIAL_3_4",
    "MINIGAME_TUTORIAL_4_1", "MINIGAME_TUTORIAL_4_2", "MINIGAME_TUTORIAL_4_3", "MINIGAME_TUTORIAL_4_4",
    "MINIGAME_TUTORIAL_5_1", "MINIGAME_TUTORIAL_5_2", "MINIGAME_TUTORIAL_5_3", "MINIGAME_TUTORIAL_5_4",
    "MINIGAME_TUTORIAL_6_1", "MINIGAME_TUTORIAL_6_2", "MINIGAME_TUTORIAL_6_3", "MINIGAME_TUTORIAL_6_4",
    "MINIGAME_TUTORIAL_6_5",
    // The route puzzles
    "MINIGAME_TUTORIAL_2_1_PATH", "MINIGAME_TUTORIAL_2_1_TRACKS", "MSG_PATH_DESTINATION", "MSG_PATH_TRACKS",
};

const char* const kSoundNames[] = {
    // Widgets
    "BUTTON_OVER", "BUTTON_PRESS", "CHECKBOX_CHECK", "CHECKBOX_UNCHECK", "TEXT_INPUT",
    // Hidden-object scenes
    "SCENE_START", "SCENE_ITEM_COLLECTED", "SCENE_HINT_COLLECTED", "SCENE_ITEM_MISSED", "SCENE_HINT_USED",
    "SCENE_END",
    // Puzzles
    "MG_MEMORY_FLIP", "MG_MEMORY_HIT", "MG_POTIONS_LIQUID", "MG_LETTER_PICK", "MG_LETTER_PLACE",
    "MG_FINGERPRINTS_SLIDE", "MG_DOLL_DRESS_SELECT", "MG_FOOTPRINTS_ROTATE", "MG_CHAINPIECES_PICK",
    "MG_CHAINPIECES_CONNECT", "MG_DEFLECTOR_ROTATE", "MG_DEFLECTOR_RAY", "MG_DIFFERENCES_FIND",
    "MG_MUSICBOX_ROTATE", "MG_MUSICBOX_WON", "MG_DOLLSTAGE_PLACE", "MG_FACECOMPARE_CONNECT", "MG_PATH_CONNECT",
    "MG_DOORLOCK_UNSCREW", "MG_DOORLOCK_WHEEL_ROTATE", "MG_DOORLOCK_WHEEL_ROTATE_LONG",
    "MG_DOORLOCK_SMALL_WHEEL_ROTATE", "MG_DOORLOCK_LATCH_CLICK",
};

const char* const kAnimations[] = {
    // Message and question boxes, opening and closing
    "content/dialogs/MessageDialogStart.xml", "content/dialogs/MessageDialogClose.xml",
    // Tutorial messages and the puzzles' message screens
    "content/animations/MessageDialog/MessageDialogStart.xml",
    "content/animations/MessageDialog/MessageDialogClose.xml",
    // Options and pause windows
    "content/images/menus/dialog/CustomDialogStart.xml", "content/images/menus/dialog/CustomDialogClose.xml",
    // Player profiles window
    "content/images/menus/profiles/CustomDialogStart.xml", "content/images/menus/profiles/CustomDialogClose.xml",
    // The hint shown on an item, and the main menu's living background
    "content/images/scenegui/HintAnim/HintFIN.xml", "content/images/menus/mainmenu/Anim/MM.xml",
};

const char* const kStepTypes[] = {
    "scene", "mainmenu", "journal", "StaticImageScreen", "StaticTextScreen", "Diary", "StoryDialog",
    "MgMemory", "MgFingerOrder", "MgLetterPuzzle", "MgPotionMixing", "MgDressTheDoll", "MgFootprints",
    "MgChainPieces", "MgFingerFinder2", "MgPictureDevelop", "MgDeflector", "MgSceneDiff", "MgMusicBox",
    "MgDollStage", "MgFingerFinder", "MgFingerDiff", "MgDoorlock", "MgFaceCompare", "MgFingerMover",
    "MgPathfinding", "MgFingerCompare", "MgPathFinding2",
};

template <typename T, size_t N>
ConstList<T> listOf(const T (&array)[N]) {
    return ConstList<T>{array, N};
}

}  // namespace

ConstList<const char*> referencedFiles() { return listOf(kFiles); }
ConstList<const char*> referencedLabelIds() { return listOf(kLabelIds); }
ConstList<const char*> referencedSoundNames() { return listOf(kSoundNames); }
ConstList<const char*> referencedAnimations() { return listOf(kAnimations); }
ConstList<const char*> gameFlowStepTypes() { return listOf(kStepTypes); }
