#pragma once

// Which input a panel's commit changed: what it tells the program, which decides what follows.
// One value stands for one kind of change; the controls that make it are named beside it (a
// control on several windows, such as the fire box, makes the same change on each).
enum class InputField {
    // channel and bolt
    ChannelMaterial,         // CB_Material
    ChannelProfile,          // CB_Schienenprofil
    ChannelLengthMode,       // CB_TypLange: a standard length or a typed one
    StandardChannelLength,   // CB_Lange
    ChannelLength,           // E_Lange
    AnchorCountGiven,        // ChB_AnzahlAnker
    AnchorCount,             // E_AnzahlAnker
    FixtureThickness,        // E_Anbauteildicke
    PlusChannel,             // ChB_VIRN_Plus
    Z4122Channel,            // ChB_VIRN_Z4122
    BoltGrade,               // CB_Werkstoffgute
    BoltDiameter,            // CB_Durchmesser
    StandoffGiven,           // ChB_AbstMont
    StandoffDistance,        // E_Abstand
    Restraint,               // E_Einspanngrad
    BracketRestraint,        // E_KonsoleEinspanngrad
    SlottedHole,             // ChB_Langloch
    SerratedWasherThickness, // E_Zahnschebendicke
    DoubleSerratedBolts,     // ChB_Doppelkerbzahnschrauben of the options window

    // concrete and edges
    ConcreteClass,   // CB_Beton
    MemberThickness, // E_BetonDicke
    ConcreteCover,   // E_BetonDeckung
    EdgeC11Present,  // ChB_Randabstand4
    EdgeC12Present,  // ChB_Randabstand3
    EdgeC21Present,  // ChB_Randabstand1
    EdgeC22Present,  // ChB_Randabstand2
    EdgeDistanceC11, // E_Randabstand4
    EdgeDistanceC12, // E_Randabstand3
    EdgeDistanceC21, // E_Randabstand1
    EdgeDistanceC22, // E_Randabstand2

    // reinforcement
    ReinforcementType,     // RB_Unbewehrter, RB_Normal, RB_Dicht
    HangerReinforcement,   // ChB_Zbewehrung
    HangerStirrupDiameter, // CB_DurchmesBug of the hanger reinforcement
    HangerStirrupCount,    // CB_AnzAnker of the hanger reinforcement
    HangerStirrupForm,     // CB_Bugelform
    HangerBond,            // CB_Verbund
    HangerLegLength,       // E_SchenkelLgZ
    EdgeReinforcementKind, // CB_RandBewehrung
    EdgeLegLength,         // E_SchenkelLgQ
    EdgeStirrupDiameter,   // CB_DurchmesBug of the edge reinforcement
    EdgeStirrupCount,      // CB_AnzAnker of the edge reinforcement
    EdgeBond,              // CB_Verbund2
    EdgeStirrupForm,       // CB_Bugelform2
    EdgeBarDiameter,       // CB_DurchmesRand2
    EdgeStirrupType,       // the stirrup type's radio buttons

    // loads
    LoadArrangement,        // CB_Lasttyp
    LoadArrangementStep,    // CB_Lasttyp: each step of the arrangement a loaded position takes
    DesignLoadsEntered,     // ChB_Bemes
    DisplacementRangeGiven, // ChB_VerschibDef
    DisplacementRange,      // E_VerschibDef
    LoadSpacing,            // E_Lastabst
    LoadCount,              // E_AnzahlLast
    PartialFactorG,         // E_WertYG
    PartialFactorQ,         // E_WertYQ
    PartialFactorFatigue,   // E_WertYFatf
    Fatigue,                // ChB_Dynam
    FatigueLoadRange,       // E_Lastschwingbreite
    LoadsFitted,            // Anpassen1
    LoadGridCell,           // StrGrid
    LoadAdded,              // BitBtn_Hinzufugen
    LoadRemoved,            // BitBtn_Entfernen
    FireDesign,             // ChB_Brandbelastung07 and the bracket load panels' fire boxes
    FlameDirection,         // CB_BeflammRichtung and the bracket load panels' direction lists

    // bracket dimensions
    BracketAr1,                    // E_KonAr1, E_2_KonAr1, E_3_KonAr1
    BracketAr2,                    // E_KonAr2, E_2_KonAr2, E_3_KonAr2
    BracketH,                      // E_KonH, E_2_KonH
    BracketB,                      // E_KonB, E_2_KonB, E_3_KonB
    BracketBp,                     // E_KonBp, E_3_KonBp
    BracketCp,                     // E_KonCp, E_3_KonCp
    BracketA,                      // E_2_KonA
    BracketBoltSpacing,            // E_KonDS, E_2_KonDS
    BracketBoltCount,              // E_KonAnz, E_2_KonAnz
    BracketSlidingTolerance,       // E_Kon_Dx, E_2_Kon_Dx
    BracketSlidingToleranceGiven,  // ChB_Kon_Dx, ChB_2_Kon_Dx
    CompressionPointGiven,         // ChB_Druckpunkt, ChB_3_Druckpunkt
    Bracket3X,                     // E_3_KonX
    Bracket3SlidingTolerance,      // E_3_Kon_Dx
    Bracket3SlidingToleranceGiven, // ChB_3_Kon_Dx
    BracketBoltGridCell,           // StrGrid_3_Kon
    BracketBoltAdded,              // BitBtn_3_Hinzufugen
    BracketBoltRemoved,            // BitBtn_3_Entfernen

    // bracket loads
    BracketLoadAx, // E_KonAx, E_3_KonAx
    BracketLoadAy, // E_2_KonAy, E_3_KonAy
    BracketLoadAz, // E_KonAz, E_2_KonAz
    BracketNd,     // E_KonNd, E_2_KonNd, E_3_KonNd
    BracketVyd,    // E_KonVyd, E_2_KonVyd, E_3_KonVyd
    BracketVxd,    // E_KonVxd, E_2_KonVxd, E_3_KonVxd
    BracketMzd,    // E_3_KonMzd
    BracketMxd,    // E_3_KonMxd
    BracketMyd,    // E_3_KonMyd
};

// A value of the first load in the loads window's grid, as a label of the channel's views names it:
// its position along the channel, its tension load and its two shear loads.
enum class LoadGridValue { Position, N, Vy, Vx };
