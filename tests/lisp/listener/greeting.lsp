(display " hello")
