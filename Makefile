# The two everyday commands. Both set up what they need first.
.PHONY: run test packages

packages:
	@scripts/ensure-packages.sh

run: packages
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target tambrell
	@./build/release/tambrell

test: packages
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	@ctest --preset dev
