"""An effect as the renderer sees it: its key and its parameters, each with the range it has."""

# The ranges of the parameters that the newer, descriptor form stores; any other has none.
DESCRIPTOR_RANGES = {
    "Ckmt": (0, 100), "Dstn": (0, 30000), "Inpr": (1, 100), "Lald": (0, 90), "Nose": (0, 100),
    "Opct": (0, 100), "Scl ": (0, 1000), "Sftn": (0, 16), "ShdN": (0, 100), "Sz  ": (0, 250),
    "enab": (0, 1), "hglO": (0, 100), "lagl": (-180, 180), "sdwO": (0, 100), "srgR": (1, 1000),
}

# The older, record form numbers its parameters.
LEGACY_RANGES = {
    100: (0, 50), 200: (-179, 180), 300: (0, 600), 400: (0, 30000), 500: (0, 100), 700: (0, 100),
    900: (0, 100), 1100: (0, 100), 1210: (0, 100), 1300: (0, 1), 1400: (0, 1), 1500: (0, 255),
    1600: (0, 255), 1700: (0, 255), 1800: (0, 1), 1900: (0, 1), 2000: (1, 4), 2300: (0, 100),
    2400: (0, 100), 2700: (0, 20),
}


class Effect:
    """Parameters as (key, value) pairs in the order stored; of two with one key the first counts.
    A number's value is an integer; a colour's its word; an enumeration's its four letters."""

    def __init__(self, key, params, legacy=False, global_angle=0):
        self.key, self.legacy, self.global_angle = key, legacy, global_angle
        self.params = {}
        for param, value in params:
            self.params.setdefault(param, value)
        self.ranges = LEGACY_RANGES if legacy else DESCRIPTOR_RANGES

    def has(self, key):
        return key in self.params

    def value(self, key):
        return self.params.get(key, 0)

    def percent(self, key):
        if key not in self.params:
            return 100
        low, high = self.ranges.get(key, (0, 0))
        return 0 if low == high else int((self.params[key] - low) / (high - low) * 100)

    def scaled(self, key, low_to, high_to):
        if key not in self.params or low_to == high_to:
            return 0
        low, high = self.ranges.get(key, (0, 0))
        if low == high:
            return low_to
        return low_to + int((self.params[key] - low) / (high - low) * (high_to - low_to))

    def light_angle(self):
        """The descriptor form's angle: the document's, or the effect's own."""
        return self.global_angle if self.value("uglg") else self.value("lagl")
