# Writes the seed WAV files of the corpus: python3 fuzz/audio_file/make_seeds.py (from the repository root).
import struct, math
def wav(bits, ch, rate, n):
    data=b''
    for i in range(n):
        for c in range(ch):
            v = 3000 if (i//20)%2 else -3000
            data += struct.pack('<h', v) if bits==16 else struct.pack('<B', 128 + v//64)
    fmt = struct.pack('<HHIIHH', 1, ch, rate, rate*ch*bits//8, ch*bits//8, bits)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body
open('fuzz/audio_file/corpus/mono16.wav','wb').write(wav(16,1,22050,200))
open('fuzz/audio_file/corpus/stereo8.wav','wb').write(wav(8,2,11025,100))
