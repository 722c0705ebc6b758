"""The look shared by every screen: colours, type sizes and the sizes of the packaged sprites."""

SCREEN_W, SCREEN_H = 1080, 1920

# Palette of the game's texts.
ORANGE = "#FF6000"
TEAL = "#005F70"
OPTION_TEXT = "#00424C"  # palette colour 9, the first-launch colour of the option texts
WHITE = "#FFFFFF"
INK = "#2B2118"  # warm dark brown: body text on the cream cards
MUTED_INK = "#6B5A4A"
# The cream card tinted a middle teal behind the question: the white default reads on it, and so
# does every darker colour a player can buy for the question, with the text's dark outline.
CARD_TEAL = "#7FB2BB"
DIM = "#120A0490"  # the veil behind pop-ups
LOCK_VEIL = "#2B211848"
TEXT_SHADOW = "#00323C"

# Sprites are drawn at these reference sizes; a rect of the same aspect keeps them crisp.
BUTTON = (420, 140)
WIDE_BUTTON = (800, 150)
ICON = (140, 140)
CATEGORY_ICON = (150, 150)
BAR = (960, 170)
