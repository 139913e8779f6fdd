// An iris: a plane over the whole screen with a hole, the spot, whose scale is tweened. The modes are "Spotlight",
// "StarSpotlight", "HexagonSpotlight" and "Custom"; any other keeps the shape.
#pragma once

#include <string_view>

#include "core/toolkit/SingletonComponent.h"

class GUISceneSpotlight : public SingletonComponent<GUISceneSpotlight> {
public:
    static constexpr const char* kSpotlightTag = "spotlightTransition";

    // Closes the iris.
    static void Show(float sec, std::string_view mode);
    // Opens it, then switches it off.
    static void Hide(float sec, std::string_view mode);

    // Fans of radius 1 around vertex 0.
    static Mesh GetStarMesh();
    static Mesh GetCircleMesh();
    static Mesh GetHexagonMesh();

    static void RegisterTemplates();

private:
    static bool SInit();
    static void UpdateScale();
    static Vec2 GetScreenSize();
    static void ChooseShape(std::string_view mode);
    static Node* GetCustomObject();
    static void Completed();

    static inline Ref<Node> spotlight;
    static inline Ref<Node> plane;
    static inline Ref<Node> spot;
    static inline Ref<Node> spotImg;
    static inline Ref<Node> cam;
    // The spot's scale at which the whole screen is uncovered.
    static inline float amount = 0;
};
