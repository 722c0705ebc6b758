"""One module per screen; each exposes build() and the paths that the controllers' fields name."""
