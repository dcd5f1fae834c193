#pragma once

#include <QStringView>

#include <array>

namespace Narration {

enum Speaker { Father, Daughter };

struct ScriptRow
{
    Speaker speaker = Father;
    // The cue's caption, for the reader.
    QStringView line{};
    const char* speech = "";
};

// What the generated voice says, one row for each cue, in Modern Standard Arabic. espeak-ng guesses
// no vowels and garbles written ones, so it is given phonemes, between [[ and ]]. The punctuation
// outside the brackets makes the pauses and the questions.
//
//   ?  hamza    T  tha     dZ  jim     H   ha (as in hajj)    X  kha    D  dhal
//   R  ra       S  shin    s[  sad     dH  dad                A  ayn    j  ya
//
// A colon lengthens a vowel, an apostrophe stresses the next one, and a shadda is the consonant
// twice (ddZ for jim). A word before a pause takes its pausal form, except that the "ki" addressed
// to the daughter keeps its vowel: without it she would sound like a boy.
//
// Hear a row with `espeak-ng -v ar "ROW"`, or read it with `-q --ipa` added.
// clang-format off
inline constexpr std::array<ScriptRow, 31> Script{{
    {Daughter, u"السلام عليكم",
     "[[?assal'a:mu Aal'ajkum]]."},
    // The caption has two letters of the last word out of place; the voice says it as it is meant.
    {Father, u"عليكم السلام ورحمة الله وبرتاكه",
     "[[Aal'ajkumu ssal'a:mu waR'aHmatu ll'a:hi wabaRak'a:tuh]]."},
    {Father, u"أهلا بابنتي نرجوسة، كيف حالك؟",
     "[[?'ahlan b'ibnati: naRdZ'u:sah]], [[k'ajfa H'a:luki]]?"},
    {Daughter, u"الحمد لله",
     "[[?alH'amdu lill'a:h]]."},
    {Father, u"ابنتي العزيزة: تفضلي ماذا تريدين؟",
     "[[?'ibnati lAaz'i:zah]]: [[taf'adHdHali: m'a:Da: tuRi:d'i:n]]?"},
    {Daughter, u"أبي: أريد أن أسألك سؤالا",
     "[[?'abi:]]: [[?uR'i:du ?an ?as?'alaka su?'a:la:]]."},
    {Father, u"تفضلي يا ابنتي العزيزة اسألي عما بدا لك",
     "[[taf'adHdHali: ja bn'ati lAaz'i:zata s?'ali: A'amma: b'ada: l'aki]]."},
    {Daughter, u"السؤال: ما هي أصول الدين الإسلامي؟",
     "[[?assu?'a:l]]: [[m'a: h'ija ?us['u:lu dd'i:ni l?isla:m'ijj]]?"},
    {Father, u"أصول الدين يا ابنتي خمسة",
     "[[?us['u:lu dd'i:ni ja bn'ati: X'amsah]]."},
    {Father, u"الأول: التوحيد",
     "[[?al?'awwal]]: [[?attawH'i:d]]."},
    {Father, u"والثاني: العدل",
     "[[waTT'a:ni:]]: [[?alA'adl]]."},
    {Father, u"والثالث: النبوة",
     "[[waTT'a:liT]]: [[?annub'uwwah]]."},
    {Father, u"والرابع: الإمامة",
     "[[waRR'a:biA]]: [[?al?im'a:mah]]."},
    {Father, u"والخامس: المعاد",
     "[[walX'a:mis]]: [[?almaA'a:d]]."},
    {Daughter, u"شكرا لك يا أبي: ولكن ما هي أهم فروع الدين؟",
     "[[S'ukRan l'aka ja: ?'abi:]]: [[wal'a:kin m'a: h'ija ?ah'ammu fuR'u:Ai dd'i:n]]?"},
    {Father, u"أهم فروع الدين يا ابنتي هي",
     "[[?ah'ammu fuR'u:Ai dd'i:ni ja bn'ati: h'ijah]]."},
    {Father, u"الأول: الصلاة",
     "[[?al?'awwal]]: [[?as[s[al'a:h]]."},
    {Father, u"والثاني: الصوم",
     "[[waTT'a:ni:]]: [[?as[s['awm]]."},
    {Father, u"والثالث: الزكاة",
     "[[waTT'a:liT]]: [[?azzak'a:h]]."},
    {Father, u"والرابع: الخمس",
     "[[waRR'a:biA]]: [[?alX'ums]]."},
    {Father, u"والخامس: الحج",
     "[[walX'a:mis]]: [[?alH'addZ]]."},
    {Father, u"والسادس: الجهاد",
     "[[wass'a:dis]]: [[?aldZih'a:d]]."},
    {Father, u"والسابع: الامر بالمعروف",
     "[[wass'a:biA]]: [[?al?'amRu bilmaAR'u:f]]."},
    {Father, u"والثامن: النهي عن المنكر",
     "[[waTT'a:min]]: [[?ann'ahju Aani lm'unkaR]]."},
    {Father, u"والتاسع: موالاة أولياء الله",
     "[[watt'a:siA]]: [[muwa:l'a:tu ?awlij'a:?i ll'a:h]]."},
    {Father, u"والعاشر: معاداة أعداء الله",
     "[[walA'a:SiR]]: [[muAa:d'a:tu ?aAd'a:?i ll'a:h]]."},
    {Father, u"هذه هي كحبوز هل عرفتها الآن يا ابنتي؟",
     "[[h'a:Dihi h'ija kaHb'u:z]], [[hal AaR'aftiha l?'a:na ja bn'ati:]]?"},
    {Daughter, u"نعم عرفتها، شكرا لك يا أبي",
     "[[n'aAam AaR'aftuha:]], [[S'ukRan l'aka ja: ?'abi:]]."},
    {Father, u"ثبتنا الله تعالى على هذه العقيدة ورزقنا الله حسن الخاتمة",
     "[[Tabb'atana ll'a:hu taA'a:la: Aala: h'a:Dihi lAaq'i:dati waRaz'aqana "
     "ll'a:hu H'usna lX'a:timah]]."},
    {Father, u"أهلا وسهلا بك، حياك الله يا ابنتي العزيزة في أمان الله",
     "[[?'ahlan was'ahlan b'iki]], [[Hajj'a:ki ll'a:hu ja bn'ati "
     "lAaz'i:zata fi: ?am'a:ni ll'a:h]]."},
    {Daughter, u"مع السلامة",
     "[[m'aAa ssal'a:mah]]."},
}};
// clang-format on

} // namespace Narration
