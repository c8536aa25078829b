# Roofing firm, Liverpool: the week is planned in the lads' WhatsApp group; the office exported the chat to a text file
OUT = "WhatsApp Chat - Kelly Roofing Lads.txt"
LINES = [
    "[15/02/2026, 19:02:14] Steve Roofing: Right lads plan for this week",
    "[15/02/2026, 19:02:51] Steve Roofing: Mon - all at Crosby (Mersey View Rd) strip the back",
    "[15/02/2026, 19:03:20] Steve Roofing: Tue - Carl and Jonno Crosby, me and Micky Aigburth chimney",
    "[15/02/2026, 19:03:42] Steve Roofing: Wed - same as Tue",
    "[15/02/2026, 19:04:05] Steve Roofing: Thu - all Crosby, felt and batten",
    "[15/02/2026, 19:04:30] Steve Roofing: Fri - Crosby tiling, Micky college",
    "[15/02/2026, 19:10:02] Carl: 👍",
    "[15/02/2026, 19:15:47] Jonno: Steve I've got hospital Thurs remember, my knee",
    "[15/02/2026, 19:16:33] Steve Roofing: Forgot mate no worries",
    "[15/02/2026, 19:20:11] Micky: sound",
    "[16/02/2026, 16:45:09] Steve Roofing: Tomoz Tony's lads putting the scaff up at Aigburth 8am, Micky meet them there",
    "[17/02/2026, 07:02:40] Carl: running late 20 mins traffic on the Dock Rd",
    "[17/02/2026, 18:30:22] Steve Roofing: Change for tomorrow - Jonno go Aigburth with me, Micky go with Carl to Crosby",
    "[17/02/2026, 18:31:05] Jonno: ok",
    "[18/02/2026, 12:10:56] Steve Roofing: Lady in Woolton rang, leak over the bay. Carl can you nip there after Crosby? like 3ish",
    "[18/02/2026, 12:12:18] Carl: yeah no probs",
    "[18/02/2026, 19:48:30] Steve Roofing: Tomorrow - Carl, Jonno, Micky Crosby felt & batten. Me at Aigburth to finish the stack",
    "[18/02/2026, 19:50:02] Micky: 👍",
    "[18/02/2026, 20:15:41] Steve Roofing: Woolton needs someone Fri for an hour to fit new lead flashing?? who fancies it",
    "[18/02/2026, 20:17:09] Carl: can't Fri mate",
]
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write("\u200e[15/02/2026, 18:55:00] Steve Roofing: \u200eMessages and calls are end-to-end encrypted.\n")
    for l in LINES:
        f.write(l + "\n")
