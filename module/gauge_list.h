// The module's gauges in registry order: the one list the declarations and `Linkage` are made
// from. Each row is Q58_GAUGE(Identifier): the definition is `gauge_Identifier`, defined in the
// gauge's own file (its name, which may differ from the identifier, and its default size are
// there).
//
// Include with Q58_GAUGE defined; the file undefines it.

// clang-format off
Q58_GAUGE(Invis_CabinL)              // lighting click spots
Q58_GAUGE(Invis_PanelL)
Q58_GAUGE(Invis_LogoL)
Q58_GAUGE(Invis_RecogL)
Q58_GAUGE(Invis_LandL)
Q58_GAUGE(Invis_TaxiL)
Q58_GAUGE(Invis_AltKnob)            // virtual-cockpit instrument spots
Q58_GAUGE(Invis_HorizontAretace)
Q58_GAUGE(Invis_Starter)             // starter click spot
Q58_GAUGE(Invis_Radio)               // switch spots
Q58_GAUGE(Invis_Inverter)
Q58_GAUGE(Invis_StarterSw)
Q58_GAUGE(Invis_ClockSwL)           // clock knob spots
Q58_GAUGE(Invis_ClockSwP)
Q58_GAUGE(Spinac_hlavni)             // master switch
Q58_GAUGE(Rychlomer)                 // airspeed indicator
Q58_GAUGE(Vario)                     // variometer
Q58_GAUGE(Spinac_landlight)          // lever switches
Q58_GAUGE(Spinac_strobelight)
Q58_GAUGE(Spinac_taxilight)
Q58_GAUGE(Spinac_osvetleni)
Q58_GAUGE(Spinac_menic)              // inverter switch
Q58_GAUGE(Spinac_baterie)
Q58_GAUGE(Spinac_generator)
Q58_GAUGE(Spinac_pitot)
Q58_GAUGE(Spinac_pristroje)
Q58_GAUGE(Spinac_radio)
Q58_GAUGE(Spinac_starter)
Q58_GAUGE(Smes)                      // power levers
Q58_GAUGE(Plyn)
Q58_GAUGE(Gmetr)                    // accelerometer
Q58_GAUGE(Hodiny)                   // clock and chronometer
Q58_GAUGE(Gyrokompas)                // directional gyro
Q58_GAUGE(Nadrze)                    // tank selector
Q58_GAUGE(Panel_spinace)             // panel-window buttons
Q58_GAUGE(Panel_close_A)
Q58_GAUGE(Panel_stred)
Q58_GAUGE(Kontrolka_pitot)           // warning lamps
Q58_GAUGE(Kontrolka_generator)
Q58_GAUGE(Kontrolka_generator_VC)
Q58_GAUGE(Rpm)                       // engine gauges
Q58_GAUGE(Vyskomer)                  // altimeter
Q58_GAUGE(Boost)
Q58_GAUGE(Teplota_hlav)
Q58_GAUGE(Teplota_Tlak)
Q58_GAUGE(Horizont)                  // attitude indicator
Q58_GAUGE(Palivomer)                 // fuel quantity
Q58_GAUGE(Kompas)                    // magnetic compass
Q58_GAUGE(Starter)                   // magnetos and starter
Q58_GAUGE(Magneta)
Q58_GAUGE(Kontrolka_minpal_L)        // low-fuel lamps
Q58_GAUGE(Kontrolka_minpal_P)
Q58_GAUGE(Smerove_vyvazeni)
Q58_GAUGE(Smerove_vyvazeni_ovl)
Q58_GAUGE(Vyvazeni)
Q58_GAUGE(Vyvazeni_ovl)
Q58_GAUGE(Klapky)
Q58_GAUGE(Kontrola_pitot)            // pitot test button, named "Kontrola pitot", with a space
Q58_GAUGE(Vrtule)                    // propeller lever and engine knobs
Q58_GAUGE(Kompresor)
Q58_GAUGE(Vetrani)
Q58_GAUGE(Radio)
Q58_GAUGE(Nastrik)                   // primer
Q58_GAUGE(Brzda)
Q58_GAUGE(Pumpa)                     // hand fuel pump
Q58_GAUGE(ExitOpen)
Q58_GAUGE(Zatackomer)               // turn indicator
Q58_GAUGE(VAmetr)                    // volt-ammeter
Q58_GAUGE(Odpovidac)
Q58_GAUGE(Osvetleni_L)               // lighting dimmers
Q58_GAUGE(Osvetleni_P)
Q58_GAUGE(Radiokompas)              // radio compass
// clang-format on

#undef Q58_GAUGE
