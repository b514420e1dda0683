"""The one palette of the generated art: every colour the planet's slots, the rings, the home figures and the
species portraits are drawn in, and the colours each species wears in all of them.

Imported by generate_slot_art.py and generate_ring_art.py; a colour changed here changes every picture that uses it
once both are run again.
"""

# Every colour, by name.
PAL = {
    "ink": "#2E2118",  # every outline
    "white": "#FFFFFF",
    "cream": "#FFF4DC",
    "snow": "#EEF6FA",
    "grey_l": "#C9CED3",
    "grey": "#8E979F",
    "grey_d": "#5B636B",
    "char": "#34363C",
    "black": "#1C1C22",
    "brown_l": "#C8955E",
    "brown": "#8A5A34",
    "brown_d": "#5A3A22",
    "soil": "#7A5236",
    "wood": "#A9713F",
    "sand_l": "#F4E0A6",
    "sand": "#E3C27A",
    "ochre": "#C9963E",
    "gold": "#F2C230",
    "gold_d": "#B8860B",
    "orange": "#F28C28",
    "lava": "#FF6A1A",
    "red": "#D8412F",
    "red_d": "#8E2A22",
    "rust": "#B05A32",
    "rust_d": "#7A3A22",
    "pink_l": "#FFC9D6",
    "pink": "#F29AB0",
    "magenta": "#D63FA8",
    "purple_l": "#B48AE6",
    "purple": "#7B4BB8",
    "purple_d": "#45285F",
    "blue_l": "#A8DDF5",
    "blue": "#3F95D8",
    "blue_d": "#245A8C",
    "cyan": "#6FE3E8",
    "teal": "#2E9C8F",
    "green_l": "#9ED85A",
    "green": "#4FA83D",
    "green_d": "#2F6B2E",
    "jungle": "#1F8A4C",
    "jungle_d": "#135A33",
    "olive": "#7E8B3A",
    "olive_d": "#4E5A2A",
    "moss": "#5E7A3A",
    "straw": "#D9B650",
    "straw_d": "#A8862F",
    "ice": "#CFEFFF",
    "ice_d": "#8CC4E6",
    "yellow": "#FFE066",

    # the rings' button faces and rims
    "paper": "#FFF8EC",
    "parchment": "#F4E6C8",
    "parchment_d": "#E2CFA8",
    "rim": "#2E4A7A",
    "rim_l": "#4C73B0",
    "smoke": "#B7AAA0",
    "night": "#17284A",
    "night_d": "#10203A",
    # the species' own shades
    "tan": "#E0B486",
    "pink_d": "#D9728E",
    "mauve": "#7E7490",
    "mauve_l": "#8A84A0",
    "rose": "#E07C94",
}

INK = PAL["ink"]

# Each species' colours, as names of PAL: its body, its lighter parts (belly, muzzle, face), its darker parts, an
# accent (comb, mane, horn, beak) and the disc behind its portrait. The settler on the planet and its portrait wear
# the same ones.
SPECIES = {
    "crododile": dict(body="green", light="green_l", dark="green_d", accent="yellow", disc="#A7DCE8"),
    "chicken": dict(body="white", light="cream", dark="grey_l", accent="red", beak="orange", disc="#9ED58B"),
    "bear": dict(body="brown", light="brown_l", dark="brown_d", accent="black", disc="#F2C76A"),
    "elephant": dict(body="grey", light="pink_l", dark="grey_d", accent="cream", disc="#F6B7C0"),
    "fennec": dict(body="sand", light="cream", dark="ochre", accent="pink", disc="#7FCBE0"),
    "pig": dict(body="pink", light="pink_l", dark="pink_d", accent="red", disc="#B8E07A"),
    "monkey": dict(body="brown", light="tan", dark="brown_d", accent="brown_l", disc="#F7D67A"),
    "mole": dict(body="purple_d", light="mauve", dark="mauve_l", accent="pink", nose="rose", disc="#C9A46A"),
    "panda": dict(body="white", light="white", dark="black", accent="black", disc="#8FD47A"),
    "lion": dict(body="gold", light="yellow", dark="rust_d", accent="orange", disc="#8FD0C0"),
    "koala": dict(body="grey", light="white", dark="char", accent="grey_l", disc="#9FD8A8"),
    "rhino": dict(body="grey_d", light="grey", dark="char", accent="cream", disc="#F2B07A"),
    "beaver": dict(body="brown", light="brown_l", dark="brown_d", accent="white", disc="#8FC7F0"),
    "owl": dict(body="brown", light="cream", dark="brown_d", accent="orange", disc="#3E5C9A"),
    "unicorn": dict(body="white", light="purple_l", dark="magenta", accent="gold", disc="#A8C8F4"),
    "penguin": dict(body="black", light="white", dark="black", accent="orange", disc="#9EE0F0"),
}


def species_colour(species, part):
    """The colour a species wears on a part of its body, as #RRGGBB."""
    name = SPECIES[species][part]
    return PAL.get(name, name)
