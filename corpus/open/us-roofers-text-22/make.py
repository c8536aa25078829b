# Big Sky Roofing (Omaha) - the owner's group text to the crew, copied off the office phone into a text file.
TEXT = """FIELD CREW (group text) - copied for the board

Sun, Apr 11  7:42 PM
Gary Olin: Here's the week.
MON 4/12 - Dale, Tucker, Sam: tear-off + deck 4411 Pine St (Hanson). Jo + Reggie: 88th & Q strip mall, flat roof patch
TUE 4/13 - same
WED 4/14 - Dale, Tucker, Sam: shingle Hanson. Jo + Reggie: Millard church - gutters
THU 4/15 - rain 80%. if rained out everybody shop 7am for tarp inventory
FRI 4/16 - Dale, Tucker: Elkhorn - Vogel reroof. Sam, Jo, Reggie: 88th & Q

Sun, Apr 11  8:03 PM
Jo Keller: I got my kids Tue, can't do Tue
Gary Olin: ok Jo off Tue. Reggie go w/ Dale Tue

Mon, Apr 12  6:15 AM
Tucker: running late, there by 8
Gary Olin: 👍

Tue, Apr 13  4:50 PM
Gary Olin: Wed change - Sam to Millard church w Reggie. Jo back Wed at church too

Wed, Apr 14  5:30 PM
Gary Olin: Thu is RAINED OUT. no shop. enjoy
Gary Olin: Fri as planned. Luis starts Fri - put him w Dale
Dale P: 10-4
"""
with open("Crew text 4-11.txt", "w", encoding="utf-8") as f:
    f.write(TEXT)
