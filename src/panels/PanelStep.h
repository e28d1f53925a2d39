#pragma once

// What a panel's change asks of another panel (or of the options window) at once, in the middle of
// its own steps. The panel names the step; the application runs it on the window concerned
// (app/PanelFollowUps), so that no panel touches another's controls.
enum class PanelStep {
    // the loads panel: the fatigue design off, as when its box is unticked
    FatigueOff,
    // the channel panel: the bolt list shows the confirmed profile's size
    ConfirmedBoltSize,
    // the bolt length the profile in hand needs with the bolt size it holds, as the input refresh
    // derives it (fixture, stand-off, washer; a standard length within the admissible range)
    DerivedBoltLength,
    // the concrete panel: its ticked edges and the thickness committed again within the limits of
    // the profile just chosen
    ConcreteLimitsForProfile,
    // the edge panel: the welded rebar's grade follows the channel material
    WeldedRebarForMaterial,
    // the options window: the selected profile's h_ef in its user h_ef edit
    UserHefShown,
    // the channel panel: Z41/22 off, the profile list refilled, bolt size 3
    ChannelForFatigue,
    // the channel panel: the bolt list back to "auto", as when chosen
    AutomaticBolt,
    // the channel panel shows the Plus channel the model has switched on
    PlusChannelTicked,
    // the options window: double-serrated bolts unticked and barred, barred, or open
    DoubleSerratedBoltsOff,
    DoubleSerratedBoltsBarred,
    DoubleSerratedBoltsOpen,
    // the loads panel: its spacing, count and displacement edits show the bracket's bolt spacing,
    // bolt count and sliding tolerance
    LoadSpacingShown,
    LoadCountShown,
    DisplacementShown,
    // the variant-2 bracket load panel: a_y at most a_r1 + a_r2, a_z at most the height, read back
    BracketAyFollowsPlate,
    BracketAzFollowsHeight,
    // the hanger and edge panels: their "auto" diameters and the stirrup type read into the model
    ReinforcementChoicesRead,
    // the hanger and edge panels: their bond lists show the model's bond condition
    BondConditionShown,
    // the loads panel and the three bracket load panels: their fire boxes show the fire design as
    // the model has it, their class and direction lists the model's resistance class and flame
    // direction (shown only: no handler runs)
    FireDesignShown,
    FireResistanceShown,
    FlameDirectionShown,
    // the bracket load panels: their fire lists filled in the interface language, first items
    // selected
    BracketFireListsFilled,
};
