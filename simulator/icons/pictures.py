"""Which picture stands behind which resource path. Each has the size of the widget showing it."""

import scenes
from canvas import Canvas
from controls import (DISABLED, FAINT_LINE, LIGHT, LINE, NORMAL, PRESSED, SHADE, WARNING, WHITE,
                      cabin, colour_key, flat_key, handle, key, panel, popup, round_key, row,
                      spinner, steering_wheel, switch, symbol, wheel_key)

# What the end of a file's name says about the key's state.
STATES = {
    "n": NORMAL, "nor": NORMAL,
    "p": PRESSED, "h": PRESSED, "s": PRESSED, "pre": PRESSED,
    "d": DISABLED, "dis": DISABLED,
}

CLEAR = Canvas((1, 1))  # for a background that lets the wallpaper show

TABS = {
    "general": "settings",
    "display": "brightness_medium",
    "audio": "volume_up",
    "wifi": "wifi",
    "bluetooth": "bluetooth",
    "camera": "videocam",
    "radio": "radio",
    "about": "info",
}

LED_COLOURS = {
    "red": "#F0453A",
    "yellow": "#FFD335",
    "green": "#3CC860",
    "blue": "#2F7BFF",
    "purple": "#A95CF0",
    "white": WHITE,
}

WHEEL_FUNCTIONS = {
    "power": ["power_settings_new"],
    "mute": ["volume_off"],
    "mode": ["input"],
    "Volume +": ["volume_up"],
    "Volume-": ["volume_down"],
    "Next": ["skip_next"],
    "Previous": ["skip_previous"],
    "Band": ["radio"],
    "Phone": ["play_arrow", "pause"],  # the key with this picture is Play/Pause
    "Answer": ["call"],
    "Hang up": ["call_end"],
    "preset-": ["fast_rewind"],
    "preset+": ["fast_forward"],
    "Voice": ["mic"],
    "Navigation": ["navigation"],
    "Camera": ["videocam"],
}

ARROWS = {
    "left": "chevron_left",
    "right": "chevron_right",
    "up": "expand_less",
    "down": "expand_more",
}


def states(path, endings, draw, *arguments):
    """One picture for each of the endings, which takes the place of the path's `*`."""
    return {path.replace("*", ending): draw(STATES[ending], *arguments)
            for ending in endings.split()}


def tab_bar():
    for tab, glyph in TABS.items():
        yield states(f"pelo_icon/setup_btn_{tab}_*.png", "n s p", flat_key, (97, 85), glyph)
    yield states("pelo_icon/icon_dab_*.png", "n p", flat_key, (97, 85), "cell_tower")
    yield {"dravikv2_icon/setup_bkg.png": CLEAR}


def rows():
    yield states("pelo_icon/setup_btn_item_bar_*.png", "n p", row)
    yield states("dravikv2_icon/setup_btn_item_bar_*1.png", "n p", row, 91)
    arrow = symbol((40, 40), "chevron_right", 36)
    yield {
        "pelo_icon/2.png": row(DISABLED),
        "pelo_icon/setup_btn_scroll bar_n.png": row(NORMAL),
        "pelo_icon/setup_btn_arrow_n.png": arrow,
        "Resource/setup/Icn_arrow": arrow,
        "pelo_icon/setup_btn_off_n.png": switch(on=False),
        "pelo_icon/setup_btn_on_p.png": switch(on=True),
        # Most forms show this one for a checked switch.
        "pelo_icon/setup_btn_off_p.png": switch(on=True),
    }


def round_keys():
    for name, endings, size, glyph, diameter in [
        ("setup_btn_prev_page_*", "n p", (50, 85), "expand_less", 46),
        ("setup_btn_next_page_*", "n p", (50, 85), "expand_more", 46),
        ("setup_btn_redu_*", "n p d", (57, 64), "remove", 50),
        ("setup_btn_set_add_*", "n p d", (57, 64), "add", 50),
        ("gen_sun_*", "d", (57, 64), "remove", 50),
        ("gen_add_*", "d", (57, 64), "add", 50),
        ("setup_btn_minus_*", "n d", (55, 42), "remove", 42),
        ("setup_btn_mute_*", "p", (55, 42), "remove", 42),  # the pressed minus key
        ("setup_btn_add_*", "n", (55, 42), "add", 42),
        ("setup_btn_left_*", "n", (57, 57), "chevron_left", 50),
        ("setup_btn_right_*", "n", (57, 57), "chevron_right", 50),
        ("setup_btn_time_up_*", "n p", (60, 64), "expand_less", 54),
        ("setup_btn_time_down_*", "n p", (60, 64), "expand_more", 54),
        ("setup_btn_Return_*", "n p", (54, 47), "arrow_back", 46),
        ("setup_btn_camera_return_*", "n", (110, 80), "arrow_back", 60),
    ]:
        yield states(f"pelo_icon/{name}.png", endings, round_key, size, glyph, diameter)
    yield {
        "dravikv2_icon/setup_btn_camera_return_n.png":
            round_key(NORMAL, (110, 80), "arrow_back", 60),
        "dravikv2_icon/setup_btn_Return_p.png": round_key(PRESSED, (110, 80), "arrow_back", 60),
        "generalicon/button/Close.png": round_key(NORMAL, (116, 90), "close"),
        "generalicon/button/Close_press.png": round_key(PRESSED, (116, 90), "close"),
    }


def caption_keys():
    yield states("pelo_icon/setup_btn_key_*.png", "n p", key, (131, 47))
    yield states("images/setup_btn_key_*.png", "p", key, (131, 47))
    yield states("images/button_*.png", "n p", key, (225, 55))
    yield states("dravikv2_icon/cancel_*.png", "n", key, (117, 47))
    yield states("generalicon/button/btn_143_*.png", "n p", key, (143, 70))
    yield states("generalicon/button/btn_244X66_*.png", "nor pre dis", key, (244, 66))


def panels():
    busy = spinner()
    yield {
        "pelo_icon/setup_bg_timeset.png": panel((794, 425)),
        "pelo_icon/setup_time_bg.png": panel((298, 78)),
        "pelo_icon/setup_bg_popup_base_n.png": popup(),
        "pelo_icon/setup_bg_warning_png_n.png": popup().glyph(WARNING, "warning", 40, at=(240, 36)),
        "generalicon/topbg.png": Canvas((1024, 100)).box(SHADE),
        "pelo_icon/setup_bg_reading_n.gif": busy,
        "dravikv2_icon/setup_bg_reading_n.gif": busy,
        "Resource/common/Icn_C031_reading_n.gif": busy,
    }


def wheel_learning():
    for name, glyphs in WHEEL_FUNCTIONS.items():
        yield states(f"settingsicon/SWC/{name}_*.png", "n p", wheel_key, glyphs)
    yield states("settingsicon/SWC/*.png", "n p", key, (146, 49))
    yield states("settingsicon/SWC/last_*.png", "n p d", key, (72, 49), "chevron_left")
    yield states("settingsicon/SWC/next_*.png", "n p d", key, (72, 49), "chevron_right")
    yield {
        "settingsicon/SWC/bg.png": CLEAR,  # a panel's edge would touch the heading
        "new/icon/setting_icon/setting_icon_swc.png": steering_wheel(),
        # The value's label starts ten pixels above this plate.
        "new/icon/setting_icon/eq_icon_bg.png":
            Canvas((100, 59)).box(SHADE, (96, 40), radius=10, at=(50, 20)),
    }


def equaliser():
    yield states("pelo_icon/eq_btn_up_*.png", "n p", key, (114, 57), "chevron_left")
    yield states("pelo_icon/eq_btn_down_*.png", "n p", key, (114, 57), "chevron_right")
    yield states("pelo_icon/btn_eq_reset_*.png", "n p", key, (114, 57))
    for name, glyph in [("eq", "equalizer"), ("surround", "surround_sound"),
                        ("field", "my_location")]:
        yield states(f"pelo_icon/btn_eq_settings_{name}_*.png", "n p", flat_key, (97, 144), glyph)
    yield {
        "pelo_icon/eq_bg_n.png": panel((843, 372)),
        "pelo_icon/icn_eq_type_bg.png": panel((227, 57), radius=10),
        "pelo_icon/eq_bg_bar_n.png": Canvas((18, 262)).box(LINE, (6, 262), radius=3),
        "dravikv2_icon/setup_bg_sliding_point.png": Canvas((50, 16)).box(WHITE, radius=5),
    }


def audio_levels():
    folder = "narv_q7uw_settingicon_ext"
    for direction, glyph in ARROWS.items():
        yield states(f"{folder}/bal_btn_{direction}_*.png", "n p", round_key, (74, 70), glyph, 62)
    yield states(f"{folder}/bal_btn_reset_*.png", "n p", key, (149, 70))
    yield states(f"{folder}/eq_btn_down_*.png", "n p", round_key, (63, 59), "remove")
    yield states(f"{folder}/eq_btn_up_*.png", "n p", round_key, (63, 59), "add")
    yield {
        f"{folder}/switch_n.png": switch(on=False, size=(60, 30), track=(60, 30)),
        f"{folder}/switch_p.png": switch(on=True, size=(60, 30), track=(60, 30)),
        f"{folder}/balance_bg.png": cabin(),
        f"{folder}/locator.png": handle(PRESSED, 30),
    }

    folder = "narv_q7uw_audiosettingicon"
    yield states(f"{folder}/icon_close_*.png", "n p", round_key, (74, 60), "close")
    yield {
        f"{folder}/icon_eq.png": symbol((48, 48), "equalizer", 46),
        f"{folder}/com_hcn_balance_bg.png": cabin(),
    }


def display():
    for name, colour in LED_COLOURS.items():
        yield states(f"pelo_icon/setup_btn_{name}_*.png", "n p d", colour_key, colour)
    yield {
        "dravikv2_icon/setup_display_btn_item_bar_n.png":
            Canvas((543, 81)).box(FAINT_LINE, radius=10),
        "dravikv2_icon/setup_display_btn_item_bar_p.png": key(PRESSED, (543, 81)),
        # The wallpaper list writes on its keys in black.
        "dravikv2_icon/setup_btn_display_wallpaper_n.png": key(LIGHT, (264, 79)),
        "dravikv2_icon/setup_btn_display_wallpaper_s.png": key(PRESSED, (264, 79)),
        "pelo_icon/wallpaper_brisel_1.png": scenes.waves(),
        "pelo_icon/wallpaper_tovala_2.png": scenes.night(),
        "pelo_icon/wallpaper_tovala_3.png": scenes.dusk(),
        "pelo_icon/wallpaper_tovala_4.png": scenes.ember(),
        "pelo_icon/wallpaper_tovala_5.png": scenes.hills(),
        "pelo_icon/wallpaper_tovala_6.png": scenes.rings(),
    }


def guide_line_editor():
    folder = "dravikv2_icon/parking_assist"
    for name, glyph in [("0K", "check"), ("left", "chevron_left"), ("right", "chevron_right"),
                        ("up", "expand_less"), ("donw", "expand_more")]:
        yield states(f"{folder}/{name}_*.png", "n h", key, (100, 64), glyph)
    yield states(f"{folder}/Key_0252_reset_*.png", "n p", key, (100, 64))
    yield {
        f"{folder}/botton_n_2.png": handle(NORMAL, 54),
        f"{folder}/botton_h_1.png": handle(PRESSED, 54),
        "images/parking_assist/botton_h_1.png": handle(PRESSED, 54),
    }


def simulator():
    yield states("simulator/back_*.png", "n p", flat_key, (97, 55), "arrow_back", 32, WHITE)
    yield states("simulator/settings_*.png", "n p", key, (140, 140), "settings", 84)
    yield {"simulator/camera.png": scenes.rear_view()}


def all_pictures():
    """Pairs of a resource path, without its ":/", and a picture that can `save` itself."""
    for group in (tab_bar, rows, round_keys, caption_keys, panels, wheel_learning, equaliser,
                  audio_levels, display, guide_line_editor, simulator):
        for pictures in group():
            yield from pictures.items()
