import math, struct, zlib
N, S = 48, 4                      # 48 x 48 pixels, 4 x 4 samples each
c = (N - 1) / 2
def lit(x, y):                    # True where the sun is (dark ink)
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    if r <= 11: return True                                   # the disc
    a = math.atan2(dy, dx) % (math.pi / 4)                    # 8 rays
    w = abs(a - math.pi / 8) * r                              # distance from a ray's axis
    return 15 <= r <= 23 and w <= 2.2 - (r - 15) * 0.12       # tapering rays
rows = b""
for y in range(N):
    row = bytearray([0])
    for x in range(N):
        n = sum(lit(x + (i + .5) / S - .5, y + (j + .5) / S - .5) for i in range(S) for j in range(S))
        row.append(round(255 * (1 - n / (S * S))))           # dark sun on white
    rows += bytes(row)
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 0, 0, 0, 0)) \
    + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
open("sun.png", "wb").write(png)
