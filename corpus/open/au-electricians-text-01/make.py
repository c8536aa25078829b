#!/usr/bin/python3
# Hunter Sparks, Newcastle NSW: the boss types the week up in Notepad and prints it for the van.
text = """HUNTER SPARKS - WEEK OF 06/10/25
------------------------------------------------------------------
MON 06/10  LABOUR DAY - public holiday, no work

TUE 07/10  Kurri Kurri L12 Rose St - rough-in ........ Daz, Mitch, Bodhi
           Charlestown Sq - Kmart LED changeover ..... Col (night, 10pm start)
           Office / quotes ........................... Shaz

WED 08/10  as per Tue, except Bodhi - TAFE (Tighes Hill)

THU 09/10  Kurri Kurri L12 Rose St ................... Daz, Bodhi
           Merewether 22 Hickson St - switchboard .... Mitch, Shaz (am)
           Maitland Hospital - theatre 3 (after hours) Col
           East Maitland 4 Day St - smoke alarms ..... Mitch

FRI 10/10  Kurri Kurri L12 Rose St ................... Daz, Mitch, Bodhi
           Charlestown Sq - Kmart .................... Col (night)
           Office / quotes ........................... Shaz
------------------------------------------------------------------
Ausgrid disconnect Merewether booked Thu 9am - Mitch meet them there.
Van 2 rego due Fri.
"""
with open("week of 06-10-25.txt", "w", encoding="utf-8", newline="\r\n") as fh:
    fh.write(text)
