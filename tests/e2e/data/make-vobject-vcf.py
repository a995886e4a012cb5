#!/usr/bin/python3
# Writes contacts30.vcf (or the path given) as Debian's python3-vobject writes vCard 3.0: UTF-8,
# lines folded at 75 octets, commas and semicolons escaped. The e2e tests import it; the file is
# made again by this script, never edited by hand.
import sys

import vobject

PEOPLE = [
    # (family, given, formatted name, birthday or None)
    ("Nagy", "Katalin", "Nagy Katalin", "1980-11-25"),
    ("Szabó", "Zoé", "Szabó Zoé", "2016-07-01"),
    ("Fekete", "Mátyás", "Fekete Mátyás, a szomszéd; a harmadik emeletről, aki mindig segít a bevásárlásban", None),
    ("Tóth", "Noel", "Tóth Noel", None),
    ("Varga", "Ágnes", "Ági néni", "--0121"),
]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "contacts30.vcf"
    with open(path, "w", encoding="utf-8", newline="") as out:
        for family, given, formatted, birthday in PEOPLE:
            card = vobject.vCard()
            card.add("n").value = vobject.vcard.Name(family=family, given=given)
            card.add("fn").value = formatted
            card.add("tel").value = "+36 30 123 4567"
            if birthday:
                card.add("bday").value = birthday
            out.write(card.serialize())


if __name__ == "__main__":
    main()
